#pragma once

#include <string>

namespace qinghe {

// The password dialog's own copies of the two passwords, which it checks typed passwords
// against, and the mode value that says what an administrator check is for (empty: the
// "管理员验证" button or the start).
struct PasswordDialogState {
    std::string Mode;
    std::string AdminCopy;
    std::string AccessCopy;
};

} // namespace qinghe
