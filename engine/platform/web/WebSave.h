#pragma once
// The save in the browser. The store is an ordinary SQLite file in FOLDER, a folder of the page's
// memory; save.js fills it from IndexedDB before the game starts and keeps two things there: a
// copy of the file with its log (one record, replaced every SNAPSHOT_SECONDS in one transaction
// that also drops the journal it covers), and a journal of every frame's changed rows, each
// frame in a transaction of its own. A start replays the journal over the copy.
//
// A tab killed without warning loses only the frames whose journal transactions had not landed;
// the game runs no frame that would make that more than MAX_UNCONFIRMED (MayStep), so nothing
// older than the last two frames of play is ever lost.
#include <vector>

namespace engine {

class PreferencesStore;

class WebSave {
public:
    static constexpr const char* FOLDER = "/save";
    static constexpr double SNAPSHOT_SECONDS = 3.0;
    // After a failure the copy is tried again this often, quietly.
    static constexpr double RETRY_SECONDS = 1.0;
    static constexpr int MAX_UNCONFIRMED = 2;

    // Replays over `store` (just opened on the copy) the journal the page read at start, then
    // journals every batch the store writes. A damaged entry ends the replay, with one line.
    void Attach(PreferencesStore& store);
    // False while MAX_UNCONFIRMED frames' changes are still on their way to IndexedDB: the frame
    // then only draws, and its time is caught up on once they land.
    bool MayStep() const;
    // At the end of every animation frame, with the page's clock: hands the frame's rows to
    // IndexedDB, and copies the store when a copy is due.
    void EndFrame(double nowSeconds);

private:
    PreferencesStore* _store = nullptr;
    std::vector<unsigned char> _frame;  // this frame's batches, memory kept from frame to frame
    double _lastCopyMs = -1;
    long long _frames = 0;  // animation frames ended, which name the journal's entries
    bool _copyNow = false;
};

}  // namespace engine
