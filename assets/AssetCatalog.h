// Every picture the programs load or draw, with the size each one is made at (never smaller
// than the largest rectangle any routine draws from it), and where each build finds it.
// Shared by the generator and its tests.
#pragma once
#include <array>
#include <string_view>

namespace AssetCatalog {

enum Where : unsigned {
    MainImage = 1,      // <game>/IMAGE/<STEM>.BMP for shooter and shooter_full
    ClassicBare = 2,    // <classic>/<STEM>.BMP for shooter_classic
    MainBare = 4,       // <game>/<STEM>.BMP (the ship select's second ship, loaded without folder)
    Both = MainImage | ClassicBare,
};

struct Picture {
    std::string_view stem;
    int width, height;
    unsigned where;
    std::string_view painter = {};  // the generator's name for the picture, when not the stem
};

// Start-up list first (its order is the load order), then the earlier build's own pictures,
// the ship select's ship, and the pictures of the later stages and unused screens, which
// are named after their handles.
inline constexpr std::array Pictures{
    Picture{"ZBAK1B", 600, 60, Both},
    Picture{"ZBAK2B", 640, 80, Both},
    Picture{"ZBAK3B", 800, 80, Both},
    Picture{"ZBAK4B", 800, 80, Both},
    Picture{"ZBAK5B", 800, 80, Both},
    Picture{"ZBAK6B", 320, 40, Both},
    Picture{"BBAK1", 640, 160, Both},
    Picture{"GFBAK1", 480, 120, Both},
    Picture{"MY", 80, 60, Both},
    Picture{"MYME1", 80, 60, MainImage},
    Picture{"FBOM1", 80, 80, Both},
    Picture{"MYMY", 224, 80, Both},
    Picture{"MYGOODN", 300, 100, Both},
    Picture{"SUJI09", 200, 25, Both},
    Picture{"HAHEN", 240, 40, Both},
    Picture{"MYLZ1", 60, 60, Both},
    Picture{"MYLZ2", 60, 60, Both},
    Picture{"MYLZ3", 60, 60, Both},
    Picture{"MYLZ1_1", 60, 60, Both},
    Picture{"MYLZ2_1", 60, 60, Both},
    Picture{"MYLZ3_1", 60, 60, Both},
    Picture{"MYSHOT1", 60, 30, MainImage},
    Picture{"MYSHOT1_1", 60, 40, MainImage},
    Picture{"MYSHOT1_2", 60, 40, MainImage},
    Picture{"MYSHOT1_3", 60, 40, MainImage},
    Picture{"MYSHOT1_4", 60, 40, MainImage},
    Picture{"POWER", 60, 60, Both},
    Picture{"ZAK1", 60, 50, Both},
    Picture{"ZAK2", 80, 100, Both},
    Picture{"ZAK3", 100, 120, Both},
    Picture{"ZAK4", 90, 70, Both},
    Picture{"ZAK5", 80, 60, Both},
    Picture{"ZAK7", 80, 60, Both},
    Picture{"ZAK8", 90, 60, Both},
    Picture{"ZAK9", 90, 60, Both},
    Picture{"ZAK12", 500, 100, Both},
    Picture{"ZAK50", 200, 160, Both},
    Picture{"ZAK51", 270, 190, Both},
    Picture{"ZAK52", 260, 200, Both},
    Picture{"ZAK54", 200, 150, Both},
    Picture{"ZAK53_1", 80, 80, Both},
    Picture{"ZAK53_2", 80, 80, Both},
    Picture{"ZAK53_3", 80, 80, Both},
    Picture{"ZAK60", 240, 180, Both},
    Picture{"VAL11", 16, 16, Both},
    Picture{"VAL12", 16, 16, Both},
    Picture{"VAL13", 16, 16, Both},
    Picture{"VAL1", 256, 16, Both},
    Picture{"VAL2", 256, 16, Both},
    Picture{"VAL3", 256, 16, Both},
    Picture{"BOSS1", 440, 360, Both},
    Picture{"BOSS2", 440, 380, Both},
    Picture{"BOSS3", 460, 380, Both},
    Picture{"VAL2014", 280, 20, Both},
    Picture{"VAL201", 200, 20, Both},
    Picture{"VAL2024", 480, 20, Both},
    Picture{"VAL1624", 384, 16, Both},
    Picture{"HLB1", 600, 480, Both},
    Picture{"HLB11", 600, 480, Both},
    Picture{"HLBT1", 600, 180, Both},
    Picture{"BLZ1", 60, 60, Both},
    Picture{"BLZ2", 60, 60, Both},
    Picture{"BLZ3", 60, 60, Both},
    Picture{"LZ1", 240, 20, Both},
    Picture{"BLZS1", 60, 40, Both},
    Picture{"BLZS2", 60, 40, Both},
    Picture{"BLZS3", 60, 40, Both},
    Picture{"BLZS1_1", 60, 40, MainImage},
    Picture{"BLZS1_2", 60, 40, MainImage},
    Picture{"BLZS1_3", 60, 40, MainImage},
    Picture{"BLZS10", 60, 60, Both},
    Picture{"BLZS11", 60, 60, Both},
    Picture{"BLZS12", 200, 20, Both},
    Picture{"BSLZ2", 60, 120, Both},
    Picture{"BSLZ2_1", 60, 120, Both},
    Picture{"BSLZ2_2", 60, 120, Both},
    Picture{"BLZS2_1", 140, 40, Both},
    Picture{"BLZS2_2", 140, 40, Both},
    Picture{"BLZS2_3", 140, 40, Both},
    Picture{"BLZBS2_5", 40, 200, Both},
    Picture{"BLZBS2_7", 40, 280, Both},
    Picture{"BLW21", 59, 59, MainImage},
    Picture{"BLW31", 59, 59, MainImage},
    Picture{"BACK1", 640, 480, Both},
    Picture{"BACK2", 640, 480, Both},
    Picture{"BACK1U", 640, 480, Both},
    Picture{"TITLEC", 640, 480, MainImage},
    Picture{"CG0", 60, 60, Both},
    Picture{"ENDCG1", 640, 480, MainImage},
    Picture{"LEVEL", 640, 480, MainImage},
    Picture{"LEVEL", 640, 480, ClassicBare, "LEVEL_EARLIER"},  // the earlier select's own keys
    Picture{"CONTINU1", 200, 100, Both},
    // The earlier build's title and ending pictures.
    Picture{"TITLE", 640, 480, ClassicBare},
    Picture{"ZEROG1", 440, 480, ClassicBare},
    // The earlier build's ship: seven cells of its roll as it flies left or right, level in the
    // middle (and its second ship, below).
    Picture{"MYME1", 560, 60, ClassicBare, "MYME1BANK"},
    // The ship select's second ship: no folder in any build.
    Picture{"MYME2", 80, 60, MainBare},
    Picture{"MYME2", 560, 60, ClassicBare, "MYME2BANK"},  // the ship select's second ship, rolling
    // Later stages, lock-on, launch intro, ship select and side frames.
    Picture{"BOMBPAIR", 280, 40, Both},
    Picture{"BOSS4BODY", 440, 380, Both},
    Picture{"BOSS5BODY", 380, 460, Both},
    Picture{"BOSS5INTRO", 480, 480, Both},
    Picture{"BOSS6BODY", 460, 400, Both},
    Picture{"BOSS7BODY", 500, 400, Both},
    Picture{"BOSS8BODY", 480, 400, Both},
    Picture{"DROPSHOT", 20, 20, Both},
    Picture{"FANSTAGE5", 200, 40, Both},
    Picture{"FANSTAGE6", 200, 40, Both},
    Picture{"FANSTAGE8", 200, 40, Both},
    Picture{"K10BODY", 80, 80, Both},
    Picture{"K13BODY", 80, 60, Both},
    Picture{"K15BODY", 60, 80, Both},
    Picture{"K16BODY", 100, 60, Both},
    Picture{"K19BODY", 90, 90, Both},
    Picture{"LAYERSTAGE5", 640, 480, Both},
    Picture{"LAYERSTAGE6", 640, 480, Both},
    Picture{"LAYERSTAGE7", 640, 480, Both},
    Picture{"LAYERSTAGE8", 440, 480, Both},
    Picture{"LOCKMARKER", 60, 60, Both},
    Picture{"LOCKSIGHT", 300, 240, Both},
    Picture{"SHIPSELECT", 440, 480, Both},
    Picture{"SHRAPNEL", 280, 40, Both},
    Picture{"W1BODY", 90, 90, Both},
    Picture{"Z2BODY", 500, 100, Both},
    Picture{"Z3BODY", 500, 100, Both},
    Picture{"Z4BODY", 500, 100, Both},
    Picture{"LAYERVERTICAL", 640, 480, Both},
    Picture{"SIDEFRAME", 50, 120, Both},
};

struct Sound {
    std::string_view stem;
};
inline constexpr std::array Sounds{Sound{"SHOT"}, Sound{"BOM"}};

// Stages 1 to 7 and the ending.
inline constexpr std::array<std::string_view, 8> Songs{"XF1",  "MBGM13", "CFGM1", "BRM4",
                                                       "BRM5", "BRM6",   "BRM7",  "MBGM14"};

}  // namespace AssetCatalog
