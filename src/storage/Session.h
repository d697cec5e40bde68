#pragma once

#include "platform/Platform.h"
#include "storage/DataStore.h"
#include "storage/DateIndex.h"
#include "storage/MainState.h"

namespace qinghe {

// One run of the program: the outside world, the open data files and the main window's state.
struct Session {
    Session(Platform& platform, DataFolders folders) : platform(platform), store(platform, std::move(folders)) {}

    Platform& platform;
    DataStore store;
    MainState state;
    DateIndex index;
};

// Shows a message box titled "提示" with the stop icon, as every refusal and error is shown.
void showStop(Platform& platform, std::string_view text);

} // namespace qinghe
