#pragma once
// The save in the browser. The store is an ordinary SQLite file in FOLDER, a folder of the page's
// memory that prelude.js fills from the browser's IndexedDB before the game starts. Every
// FLUSH_SECONDS the folder's changed files are copied back to IndexedDB in one transaction (so
// the store file and its log always arrive together), and once more when the page is hidden or
// closed. A reload or a closed tab therefore loses at most the play of the last second.
namespace engine {

class WebSave {
public:
    static constexpr const char* FOLDER = "/save";
    static constexpr double FLUSH_SECONDS = 1.0;

    // Once per frame with the page's clock; starts a copy when one is due and none is running.
    void Tick(double nowMs);

private:
    double _lastMs = -1;
};

}  // namespace engine
