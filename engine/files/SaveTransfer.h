#pragma once
// Moving the save in and out of the game as a file, where the platform offers it: the browser
// keeps the store where the player cannot reach it, so its settings offer "Save to a file" and
// "Open a save file". Unset on a desktop, where the store is a file in the data folder already.
#include <functional>

namespace engine {

struct SaveTransfer {
    std::function<void()> saveToFile;  // hands the player a copy of the store file
    std::function<void()> openFile;    // lets the player pick a store file to play on instead

    bool Offered() const { return saveToFile && openFile; }
    static SaveTransfer& Main() {
        static SaveTransfer main;
        return main;
    }
};

}  // namespace engine
