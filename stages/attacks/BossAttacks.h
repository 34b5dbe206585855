// Every attack kind of the bosses, for the stage scripts.
#pragma once
#include "stages/attacks/AimedBurst.h"
#include "stages/attacks/AimedVolley.h"
#include "stages/attacks/BoltStream.h"
#include "stages/attacks/ChainShot.h"
#include "stages/attacks/DropCluster.h"
#include "stages/attacks/FiveWayFan.h"
#include "stages/attacks/LaserBeam.h"
#include "stages/attacks/RadialRing.h"
#include "stages/attacks/ThreeWayFan.h"
#include "stages/attacks/TwinDrop.h"
#include "stages/attacks/WideFan.h"
