#pragma once

#include <string>

namespace qinghe {

// What the settings file says about who may do what, and whether the administrator has shown
// the password in this run.
struct AccessState {
    std::string AdminPassword;
    std::string AccessPassword;
    std::string WindowTitle;
    bool AllowOthersToRecord = false;
    bool AllowOthersToDelete = false;
    // Set once the administrator password was verified or set in this run; never stored.
    bool AdministratorVerified = false;
};

// Recording needs "允许其它人登记" ticked or the administrator verified; deleting likewise with
// "允许其它人删除".
inline bool mayRecord(const AccessState& access)
{
    return access.AllowOthersToRecord || access.AdministratorVerified;
}
inline bool mayDelete(const AccessState& access)
{
    return access.AllowOthersToDelete || access.AdministratorVerified;
}

} // namespace qinghe
