/*
 * Message texts shown to the operator by the password dialog, the password rules, the password
 * changes and the window-title change. They are string views over literals, so the rule functions
 * can return them as they are with no lifetime to manage. The two too-long messages state the
 * limit in the terms of the encoded settings record: a Chinese character takes the space of two
 * letters.
 */
#pragma once

#include <string_view>

namespace qinghe::texts {

inline constexpr std::string_view kWrongPassword = "密码错误";
inline constexpr std::string_view kPasswordLength = "密码长度应为4~18位";
inline constexpr std::string_view kPasswordsDiffer = "二次输入的密码不一致";
inline constexpr std::string_view kPasswordUnstorable = "密码中有无法保存的字符，请换用其它字符";
inline constexpr std::string_view kPasswordReserved = "此密码为系统保留，不能使用，请换用其它密码";
inline constexpr std::string_view kPasswordTooLong = "密码太长，无法保存：最多11个汉字（一个汉字按两个字母计，合计最多22个）";
inline constexpr std::string_view kAdminPrompt = "请输入管理密码";
inline constexpr std::string_view kAccessPrompt = "请输入访问密码";
inline constexpr std::string_view kNoAccessPassword = "未设置访问密码";
inline constexpr std::string_view kOldAdminPasswordIncorrect = "原管理密码不正确！";
inline constexpr std::string_view kAdminPasswordIncorrect = "管理密码不正确！";
inline constexpr std::string_view kAdminPasswordFirst = "请先输入当前管理密码，再点“权限设置”";
inline constexpr std::string_view kPasswordChanged = "修改成功！";
inline constexpr std::string_view kNotSupported = "暂不支持此功能";
inline constexpr std::string_view kTitleNeedsAdministrator = "请先点击“管理员验证”并输入管理密码，再修改名称";
inline constexpr std::string_view kTitlePrompt = "请输入名称";
inline constexpr std::string_view kTitleUnstorable = "名称中有无法保存的字符，请换用其它字符";
inline constexpr std::string_view kTitleTooLong = "名称太长，无法保存：最多11个汉字或22个字母（一个汉字按两个字母计）";

} // namespace qinghe::texts
