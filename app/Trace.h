// The run trace (SHOOTER_TRACE=file): a header line, then one tab-separated line per idle
// pass. The first column is the pass number; the others come from a registry so that new
// columns are appended without touching the existing ones. Never rename a column: scripts
// and tests read them by name.
#pragma once
#include <string>
#include <string_view>

namespace Trace {

using IntColumn = int (*)();
using FloatColumn = float (*)();  // written with two decimals
using TextColumn = std::string (*)();  // written as it is; no tabs or line breaks
void AddColumn(std::string_view name, IntColumn);
void AddColumn(std::string_view name, FloatColumn);
void AddColumn(std::string_view name, TextColumn);
// Registers the game's columns in their fixed order (TraceColumns.cpp: append at its end).
void RegisterColumns();
void ClearColumns();

// false when the file cannot be created (the run goes on without a trace).
bool Open(const std::string& path);
bool IsOpen();
void Row(long pass);
void Close();

// SceneChanged as the dispatch of the last idle pass saw it.
int PassSceneChanged();
void SetPassSceneChanged(int value);
// Whether a scene function ran on the last idle pass.
int PassSceneRan();
void SetPassSceneRan(int value);

}  // namespace Trace

namespace GameTrace {
// Appends the trace columns of the game values and the object pools: player_shots,
// bomb_running, power_items, enemies, enemy_shots, course_end, star_field_only.
void RegisterColumns();
}
