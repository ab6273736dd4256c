#pragma once
// SQLite's own heap use, made steady: its blocks are recycled through size classes instead of
// going back to the system, so a frame's commit costs no heap calls once play has warmed up.
namespace engine {

// Installs the recycling allocator on top of whatever allocator SQLite has at that moment.
// Safe to call more than once; does nothing once SQLite has started.
void InstallSqliteRecyclingAllocator();

}  // namespace engine
