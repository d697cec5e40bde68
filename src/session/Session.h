#pragma once

#include "access/AccessState.h"
#include "access/PasswordDialogState.h"
#include "catalogue/Barcode.h"
#include "catalogue/Product.h"
#include "index/DateIndex.h"
#include "ledger/Ledger.h"
#include "platform/Platform.h"
#include "session/UndoHistory.h"
#include "session/ViewState.h"
#include "storage/BarcodeFile.h"
#include "storage/DataStore.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace qinghe {

// One run of the program: the outside world, the open data files and everything the main window
// holds for the whole run.
struct Session {
    Session(Platform& platform, DataFolders folders)
        : platform(platform), store(platform, std::move(folders)), barcodeFiles(platform, store.folders())
    {
    }

    Platform& platform;
    DataStore store;
    AccessState access;
    PasswordDialogState dialog;
    Catalogue Products{};
    Ledger ledger;
    DateIndex index;
    ViewState view;
    // The catalogue file, held open for editing exactly while the product panel is open.
    std::unique_ptr<DataFile> catalogueEdit;
    // The codes scanned at the till, kept as the barcode file holds them: a stored code counts at
    // once, unlike the names and prices it belongs to.
    BarcodeFiles barcodeFiles;
    Barcodes barcodes{};
    // This run's entries and deletions, for 撤销; it ends with the run.
    UndoHistory undoHistory;
    // A product that has records was changed in the catalogue file; it shows from the next start.
    bool catalogueChangesPending = false;
    // The minute of the last key or mouse press on the platform's clock; none before the first.
    std::optional<std::int64_t> lastInputMinute;
};

} // namespace qinghe
