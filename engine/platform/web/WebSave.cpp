#include "engine/platform/web/WebSave.h"

#include <emscripten/emscripten.h>

#include <iostream>

#include "engine/prefs/BatchJournal.h"
#include "engine/prefs/BatchWriter.h"
#include "engine/prefs/PreferencesStore.h"

// The JavaScript inside EM_JS and EM_ASM is not C++, and the formatter breaks it ("===" into
// "== ="): this file keeps its hand layout.
// clang-format off
namespace engine {

namespace {

EM_JS(int, hv_save_restore_count, (), { return Module.hvSave.restore.length; });
EM_JS(int, hv_save_restore_size, (int i), { return Module.hvSave.restore[i].length; });
EM_JS(void, hv_save_restore_copy, (int i, unsigned char* to), { HEAPU8.set(Module.hvSave.restore[i], to); });
EM_JS(void, hv_save_restore_done, (), { Module.hvSave.restore = []; });
EM_JS(int, hv_save_blocking, (), { return Module.hvSave.blocking(); });
EM_JS(int, hv_save_gap, (), { return Module.hvSave.gap || Module.hvSave.failing ? 1 : 0; });
EM_JS(void, hv_save_journal, (const unsigned char* rows, int size, double frame), {
    Module.hvSave.journal(HEAPU8.slice(rows, rows + size), frame);
});
EM_JS(void, hv_save_snapshot, (double frame), { Module.hvSave.snapshot(frame); });

}  // namespace

void WebSave::Attach(PreferencesStore& store) {
    _store = &store;
    const int count = hv_save_restore_count();
    std::vector<unsigned char> entry;
    for (int i = 0; i < count; ++i) {
        entry.resize(static_cast<std::size_t>(hv_save_restore_size(i)));
        hv_save_restore_copy(i, entry.data());
        try {
            BatchJournal::Apply(entry.data(), entry.size(), store);
        } catch (const BatchJournal::Malformed& e) {
            std::cerr << "hatchvale: change " << i + 1 << " of " << count << " to the save in this browser is damaged ("
                      << e.what() << "); the save came back as it was before it, without the " << count - i
                      << " changes from there on\n";
            break;
        }
    }
    hv_save_restore_done();
    store.Commit();
    _frame.reserve(4096);
    store.ObserveBatches([this](const WriteBatch& batch) { BatchJournal::Append(batch, _frame); });
    // What came back (a journal replayed, an older save read) is copied at once.
    _copyNow = true;
}

bool WebSave::MayStep() const { return !_store || hv_save_blocking() < MAX_UNCONFIRMED; }

void WebSave::EndFrame(double nowSeconds) {
    const long long frame = ++_frames;
    if (!_store) return;
    const double nowMs = nowSeconds * 1000.0;
    if (!_frame.empty()) {
        hv_save_journal(_frame.data(), static_cast<int>(_frame.size()), static_cast<double>(frame));
        _frame.clear();
    }
    const double every = (hv_save_gap() ? RETRY_SECONDS : SNAPSHOT_SECONDS) * 1000.0;
    const bool due = _copyNow || _lastCopyMs < 0 || nowMs - _lastCopyMs >= every;
    // Only with every batch in the file: the copy drops the journal it claims to cover.
    if (!due || _store->HasPendingWrites()) return;
    _copyNow = false;
    _lastCopyMs = nowMs;
    hv_save_snapshot(static_cast<double>(frame));
}

}  // namespace engine
// clang-format on
