/*
 * Runs a test script line by line against scripted instances of the ledger program. The first word
 * of each line picks a runner command from a fixed table, or else an operator action on a control,
 * and the transcript is flushed after each line. instances_ acts as a stack whose last entry is
 * the running instance; each entry holds a ScriptedPlatform over the shared world_ and the
 * LedgerApp built over it. After each command an instance whose process ended is dropped, and it
 * is started again if it asked. Lines queued by at-yield run whenever the program lets queued
 * events run, through world_.runQueuedEvents. A failure there is stored and rethrown once the
 * current line's command returns, and any ScriptError ends the run with its status.
 */
#include "ScenarioRunner.h"

#include "Controls.h"
#include "ExportedViews.h"
#include "Names.h"
#include "StateNames.h"

#include "offline/BooksExport.h"
#include "reports/WholeReport.h"
#include "session/CurrentReport.h"
#include "storage/InstalledFiles.h"
#include "storage/RecordCodecs.h"

#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

namespace qinghe::scenario {

namespace {

// Permission bits as three octal digits: "600", "700".
std::string modeText(unsigned bits)
{
    // Eight characters hold up to four octal digits and the terminator: 0600 prints "600", and a
    // set sticky bit gives "1777".
    char text[8];
    std::snprintf(text, sizeof text, "%03o", bits);
    return text;
}

void needWords(const std::vector<std::string>& words, std::size_t count)
{
    // The message names the command by its first word.
    if (words.size() < count)
        unreadable(words.front() + " needs more words");
}

std::string hexText(const std::vector<unsigned char>& bytes)
{
    // Each byte becomes two uppercase hex digits, with single spaces between bytes: {0x0A, 0xFF}
    // gives "0A FF", and no bytes give an empty string.
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const unsigned char b : bytes) {
        if (!text.empty())
            text += ' ';
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// The lines of a text file, each ended by CRLF, without a byte-order mark in front; text after
// the last CRLF is a line of its own.
std::vector<std::string> textLines(const std::vector<unsigned char>& bytes)
{
    std::string text(bytes.begin(), bytes.end());
    // A UTF-8 byte-order mark is dropped so the first line compares as plain text.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only CRLF ends a line, so a lone LF stays inside the line's text: "a\r\nb" gives "a" and
    // "b", while "a\r\n" gives only "a".
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::optional<std::vector<unsigned char>> fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // The whole file is read as raw bytes. A file that cannot be opened gives nullopt, which
    // callers report as "missing".
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

} // namespace

ScenarioRunner::ScenarioRunner(DataFolders folders, std::ostream& transcript)
    : folders_(std::move(folders)), transcript_(transcript), world_(transcript)
{
    // The world calls back here whenever the program lets queued events run, which is when
    // at-yield lines fire.
    world_.runQueuedEvents = [this] { runQueuedEvents(); };
    world_.saveFolder = folders_.program;
}

ScenarioRunner::~ScenarioRunner()
{
    // Windows go before the platforms they call.
    for (Instance& instance : instances_)
        instance.app.reset();
}

int ScenarioRunner::run(std::istream& script)
{
    std::string line;
    while (std::getline(script, line)) {
        ++lineNumber_;
        // A trailing CR is dropped so scripts with CRLF endings read the same as LF ones.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        try {
            const Words words = splitWords(line);
            // Blank lines and '#' comments are skipped, but lineNumber_ still counts them so
            // messages point at the right script line.
            if (words.empty() || words.front().starts_with('#'))
                continue;
            execute(words);
            // A tool that drives the runner through a pipe sees each command's lines as it ends.
            transcript_.flush();
            // An expectation that failed while queued events ran was only recorded there. It ends
            // the run here, after the command that let those events run.
            if (failureDuringEvents_)
                throw *failureDuringEvents_;
        } catch (const ScriptError& error) {
            // Status 2 messages get the script line in front; failures from fail already carry it.
            if (error.status == 2)
                transcript_ << "line " << lineNumber_ << ": " << error.what() << '\n';
            else
                transcript_ << error.what() << '\n';
            transcript_.flush();
            // The error's status becomes the run's result; a script that reaches its end without
            // error returns 0.
            return error.status;
        }
    }
    return 0;
}

void ScenarioRunner::execute(const Words& words)
{
    using Command = void (ScenarioRunner::*)(const Words&);
    // Runner commands on files, clock, instances and checks. Any other first word is handed to act
    // as an operator action on a control.
    static const std::map<std::string, Command> commands = {
        {"clock", &ScenarioRunner::setClock},
        {"install", &ScenarioRunner::install},
        {"catalogue", &ScenarioRunner::writeCatalogueRecord},
        {"start", &ScenarioRunner::start},
        {"end", &ScenarioRunner::end},
        {"answer", &ScenarioRunner::queueAnswer},
        {"at-yield", &ScenarioRunner::queueAtYield},
        {"fail-writes", &ScenarioRunner::failWrites},
        {"lock", &ScenarioRunner::lock},
        {"remove", &ScenarioRunner::remove},
        {"write-file", &ScenarioRunner::writeFile},
        {"make-folder", &ScenarioRunner::makeFolder},
        {"make-pipe", &ScenarioRunner::makePipe},
        {"link", &ScenarioRunner::makeLink},
        {"mode", &ScenarioRunner::setMode},
        {"truncate", &ScenarioRunner::truncate},
        {"read-only", &ScenarioRunner::makeReadOnly},
        {"ledger", &ScenarioRunner::writeLedgerRecord},
        {"expect", &ScenarioRunner::expect},
        {"dump", &ScenarioRunner::dump},
        {"echo", &ScenarioRunner::echo},
        {"scan", &ScenarioRunner::scan},
        {"idle-check", &ScenarioRunner::idleCheck},
        {"check", &ScenarioRunner::check},
        {"export-sqlite", &ScenarioRunner::exportSqlite},
    };
    const auto found = commands.find(words.front());
    if (found != commands.end())
        (this->*found->second)(words);
    else
        act(words);
    // Reached only when the command returns normally. An instance that ended during the command is
    // retired, and restarted if it asked, before the next line.
    retireEndedInstance();
}

void ScenarioRunner::setClock(const Words& words)
{
    needWords(words, 3);
    // The time must be five characters "HH:MM": "09:30" gives minute 9*60+30 = 570 of the day. The
    // character between hours and minutes is not looked at.
    if (words[2].size() != 5)
        unreadable("bad clock");
    world_.clock = {isoDay(words[1]),
                    static_cast<std::int16_t>(number(words[2].substr(0, 2)) * 60 + number(words[2].substr(3, 2)))};
}

void ScenarioRunner::install(const Words&)
{
    if (!installDataFiles(files_, folders_.program))
        unreadable("cannot install the data files");
}

void ScenarioRunner::scan(const Words& words)
{
    // The scanner types wherever the main window has the keyboard; a hidden or disabled window
    // takes no keys.
    needWords(words, 2);
    QWidget& window = currentApp().form1();
    // When nothing in the window has focus, the window itself receives the scanned keys.
    QWidget* focused = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    if (reachable(focused))
        typeAsScanner(focused, words[1]);
}

void ScenarioRunner::end(const Words&)
{
    // Called only for its check: it throws when no instance is running.
    currentApp();
    // The app goes before its platform, as in the destructor. The cleared entry stays in
    // instances_, so currentApp reports no running instance until start.
    instances_.back().app.reset();
    instances_.back().platform.reset();
}

void ScenarioRunner::queueAnswer(const Words& words)
{
    needWords(words, 2);
    // The second value is empty when the line gives none.
    world_.answers.push_back({words[1], words.size() > 2 ? words[2] : std::string()});
}

void ScenarioRunner::queueAtYield(const Words& words)
{
    needWords(words, 2);
    // The rest of the line is kept as a command for the next yield; runQueuedEvents treats it as
    // an expect line or an operator action.
    atYield_.emplace_back(words.begin() + 1, words.end());
}

void ScenarioRunner::failWrites(const Words& words)
{
    needWords(words, 3);
    // "off" stops failing writes on the file; any other word is a count handed to failWritesAfter.
    if (words[2] == "off")
        world_.stopFailingWrites(path(words[1]));
    else
        world_.failWritesAfter(path(words[1]), number(words[2]));
}

void ScenarioRunner::lock(const Words& words)
{
    // Another process holding the file, as a second copy sharing the mirror folder would.
    needWords(words, 2);
    // ExistingOnly means a missing file is a script error rather than being created. The lock is
    // held in heldLocks_ for the runner's whole life.
    std::unique_ptr<DataFile> held = files_.openLocked(path(words[1]), OpenMode::ExistingOnly);
    if (!held)
        unreadable("cannot lock " + words[1]);
    heldLocks_.push_back(std::move(held));
}

void ScenarioRunner::remove(const Words& words)
{
    needWords(words, 2);
    // Removing a path that does not exist is not an error.
    std::filesystem::remove(path(words[1]));
}

void ScenarioRunner::makeFolder(const Words& words)
{
    needWords(words, 2);
    std::error_code failed;
    // Missing parent folders are made too, and a folder that already exists is not an error.
    std::filesystem::create_directories(path(words[1]), failed);
    if (failed)
        unreadable("cannot make the folder " + words[1]);
}

void ScenarioRunner::makePipe(const Words& words)
{
    needWords(words, 2);
    // The pipe gets mode 0600 before the process umask applies. A pipe that already exists makes
    // mkfifo fail, so the line is unreadable.
    if (::mkfifo(path(words[1]).c_str(), 0600) != 0)
        unreadable("cannot make the pipe " + words[1]);
}

void ScenarioRunner::makeLink(const Words& words)
{
    needWords(words, 3);
    // An absolute target is kept as written, so a link may point outside the data folders; a
    // relative one is mapped like any script path.
    const std::string target = words[2].starts_with('/') ? words[2] : path(words[2]);
    std::error_code failed;
    std::filesystem::create_symlink(target, path(words[1]), failed);
    if (failed)
        unreadable("cannot make the link " + words[1]);
}

void ScenarioRunner::setMode(const Words& words)
{
    needWords(words, 3);
    // The mode word is read as octal, so "600" gives 0600.
    if (::chmod(path(words[1]).c_str(), static_cast<mode_t>(std::stoul(words[2], nullptr, 8))) != 0)
        unreadable("cannot set the mode of " + words[1]);
}

void ScenarioRunner::truncate(const Words& words)
{
    needWords(words, 3);
    std::error_code failed;
    // resize_file both shortens and lengthens; added bytes read as zero.
    std::filesystem::resize_file(path(words[1]), static_cast<std::uintmax_t>(number(words[2])), failed);
    if (failed)
        unreadable("cannot cut " + words[1]);
}

void ScenarioRunner::makeReadOnly(const Words& words)
{
    needWords(words, 2);
    // Read-only marks live in world_ and affect only the scripted platform, not the real file's
    // permissions.
    if (words.size() > 2 && words[2] == "off")
        world_.readOnly.erase(path(words[1]));
    else
        world_.readOnly.insert(path(words[1]));
}

void ScenarioRunner::writeFile(const Words& words)
{
    needWords(words, 4);
    // write-file PATH OFFSET HEX writes the decoded bytes at OFFSET, creating the file when
    // missing.
    writeBytes(path(words[1]), static_cast<std::uint64_t>(number(words[2])), hexBytes(words[3]));
}

void ScenarioRunner::start(const Words&)
{
    // The platform is made first because the app is built over it. The entry is pushed before
    // start(), so code run during start already finds the new instance at the back of instances_.
    Instance instance{std::make_unique<ScriptedPlatform>(world_), nullptr};
    instance.app = std::make_unique<LedgerApp>(*instance.platform, folders_);
    instances_.push_back(std::move(instance));
    instances_.back().app->start();
}

void ScenarioRunner::retireEndedInstance()
{
    // Nothing is done unless the last instance still has its platform and its process reports
    // ended. An entry already cleared by end is skipped, so "ended" is printed once.
    if (instances_.empty() || !instances_.back().platform || !instances_.back().platform->processEnded())
        return;
    instances_.back().app.reset();
    instances_.back().platform.reset();
    transcript_ << "ended\n";
    if (world_.restartAsked) {
        // The program started itself again, as the operator would.
        world_.restartAsked = false;
        transcript_ << "restarted\n";
        // start ignores its words, so an empty list is enough.
        start({});
    }
}

void ScenarioRunner::idleCheck(const Words&)
{
    currentApp().idleTick();
}

void ScenarioRunner::runQueuedEvents()
{
    // The queue is swapped out first. Lines queued while these run wait for the next yield instead
    // of joining this pass.
    std::vector<Words> queued;
    queued.swap(atYield_);
    for (const Words& words : queued) {
        // The batch stops at the first stored failure, or once the program has ended; the lines
        // left in it are dropped.
        if (failureDuringEvents_ || (!instances_.empty() && instances_.back().platform->processEnded()))
            return;
        try {
            if (words.front() == "expect")
                expect(words);
            else
                act(words);
        } catch (const ScriptError& error) {
            // Stored rather than thrown, so the error does not unwind through the program's own
            // code; run rethrows it after the line.
            failureDuringEvents_ = error;
        }
    }
}

LedgerApp& ScenarioRunner::currentApp()
{
    // An entry cleared by end, or one whose process has ended, counts as not running.
    if (instances_.empty() || !instances_.back().app || instances_.back().platform->processEnded())
        unreadable("no running instance");
    return *instances_.back().app;
}

QWidget* ScenarioRunner::form(LedgerApp& app, const std::string& name)
{
    if (name == "Form1")
        return &app.form1();
    if (name == "Form2")
        return &app.form2();
    // Only Form1 and Form2 name windows; any other form name is a script error.
    unreadable("unknown form " + name);
}

QWidget* ScenarioRunner::control(const std::string& qualified)
{
    const QualifiedName name = splitQualifiedName(qualified);
    if (!name.property.empty())
        unreadable("a control, not a property: " + qualified);
    QWidget* window = form(currentApp(), name.form);
    // findChild searches every descendant by objectName and returns the first match.
    auto* found = window->findChild<QWidget*>(QString::fromStdString(name.item));
    if (found == nullptr)
        unreadable("unknown control " + qualified);
    return found;
}

std::string ScenarioRunner::readValue(const std::string& qualified)
{
    // Names resolve in a fixed order, and the first that knows the name wins: Form2 dialog state,
    // then a child control and its property, then the window's own property or ActiveControl, then
    // Form1 program state.
    const QualifiedName name = splitQualifiedName(qualified);
    LedgerApp& app = currentApp();
    QWidget* window = form(app, name.form);
    if (name.form == "Form2")
        if (std::optional<std::string> value = readDialogState(app, name.item, name.property))
            return *value;
    if (auto* found = window->findChild<QWidget*>(QString::fromStdString(name.item))) {
        if (std::optional<std::string> value = readProperty(found, name.property))
            return *value;
        // A matching control with an unknown property is an error at once; the state names below
        // are not tried.
        unreadable("unknown property " + qualified);
    }
    if (name.property.empty()) {
        if (name.item == "ActiveControl") {
            QWidget* focused = window->focusWidget();
            // ActiveControl reads as "Form1.Name" for the focused control, or as empty when
            // nothing has focus.
            return focused ? name.form + "." + focused->objectName().toStdString() : std::string();
        }
        if (std::optional<std::string> value = readProperty(window, name.item))
            return *value;
    }
    if (name.form == "Form1")
        if (std::optional<std::string> value = readState(app, name.item, name.property))
            return *value;
    unreadable("unknown name " + qualified);
}

std::string ScenarioRunner::path(const std::string& scriptPath) const
{
    // "mirror/a.dat" maps to folders_.mirrorFile("a.dat"); any other path maps into the program
    // folder.
    static const std::string mirrorPrefix = "mirror/";
    if (scriptPath.starts_with(mirrorPrefix))
        return folders_.mirrorFile(scriptPath.substr(mirrorPrefix.size()));
    return folders_.programFile(scriptPath);
}

void ScenarioRunner::fail(const std::string& name, const std::string& expected, const std::string& got)
{
    // Status 1 marks a failed expectation. run prints this message without adding the line number,
    // since it already holds it.
    throw ScriptError(1, "FAIL line " + std::to_string(lineNumber_) + ": " + name + " expected " + expected + ", got " + got);
}

void ScenarioRunner::expect(const Words& words)
{
    needWords(words, 2);
    const std::string& what = words[1];
    // no-message needs no third word; every other expectation does.
    if (what == "no-message") {
        if (!world_.unmatchedMessages.empty())
            fail("message", "none", world_.unmatchedMessages.front());
        return;
    }
    needWords(words, 3);
    if (what == "message") {
        if (world_.unmatchedMessages.empty())
            fail("message", words[2], "none");
        // Messages are matched oldest first, and each expect message uses up one, whether it
        // matches or not.
        const std::string shown = world_.unmatchedMessages.front();
        world_.unmatchedMessages.pop_front();
        if (shown != words[2])
            fail("message", words[2], shown);
        return;
    }
    if (what == "file") {
        expectFile(words);
        return;
    }
    if (what == "check-status" || what == "export-status") {
        // check-status reads the result of the last check command, and export-status that of the
        // last export-sqlite. Asking before either has run is a script error, not a failure.
        const std::optional<int> status =
            what == "check-status" ? (lastCheck_ ? std::optional(lastCheck_->exitStatus()) : std::nullopt) : lastExportStatus_;
        if (!status)
            unreadable(what + " before its command");
        if (std::to_string(*status) != words[2])
            fail(what, words[2], std::to_string(*status));
        return;
    }
    if (what == "check-says") {
        if (!lastCheck_)
            unreadable("check-says before check");
        // Passes when any printed check line contains the text; the match need not be the whole
        // line.
        if (std::ranges::none_of(lastCheck_->lines, [&](const CheckLine& line) { return printedLine(line).find(words[2]) != std::string::npos; }))
            fail(what, words[2], "no such line");
        return;
    }
    if (what == "export-report") {
        expectExportedReport(words);
        return;
    }
    // Any other word is a qualified name whose read value must equal the expected text exactly.
    const std::string got = readValue(what);
    if (got != words[2])
        fail(what, words[2], got);
}

void ScenarioRunner::expectFile(const Words& words)
{
    needWords(words, 5);
    const std::string& name = words[2];
    const std::string& check = words[3];
    if (check == "mode") {
        // Before any read: a pipe among the files must not hang the check.
        struct stat info {};
        // The mask keeps the setuid, setgid and sticky bits as well as the permissions. stat
        // follows links, and a path it cannot read gives "missing".
        const std::string got = ::stat(path(name).c_str(), &info) == 0 ? modeText(info.st_mode & 07777) : "missing";
        if (got != words[4])
            fail(name + " mode", words[4], got);
        return;
    }
    // Read once for the remaining checks; nullopt stands for a file that could not be opened.
    const std::optional<std::vector<unsigned char>> bytes = fileBytes(path(name));
    if (check == "size") {
        const std::string got = bytes ? std::to_string(bytes->size()) : "missing";
        if (got != words[4])
            fail(name + " size", words[4], got);
    } else if (check == "bytes") {
        needWords(words, 6);
        const std::size_t offset = static_cast<std::size_t>(number(words[4]));
        const std::vector<unsigned char> wanted = hexBytes(words[5]);
        if (!bytes)
            fail(name, hexText(wanted), "missing");
        std::vector<unsigned char> got;
        // Bytes past the end of the file are not collected, so a short file fails and the message
        // shows the bytes it did have.
        for (std::size_t i = offset; i < offset + wanted.size() && i < bytes->size(); ++i)
            got.push_back((*bytes)[i]);
        if (got != wanted)
            fail(name + " bytes at " + words[4], hexText(wanted), hexText(got));
    } else if (check == "line" || check == "lines") {
        expectFileLines(words, bytes);
    } else if (check == "same-as") {
        const std::optional<std::vector<unsigned char>> other = fileBytes(path(words[4]));
        // Both files must exist and match byte for byte; the message tells a missing file from
        // differing bytes.
        if (!bytes || !other || *bytes != *other)
            fail(name, "same as " + words[4], bytes && other ? "different bytes" : "missing");
    } else {
        unreadable("unknown file check " + check);
    }
}

void ScenarioRunner::expectFileLines(const Words& words, const std::optional<std::vector<unsigned char>>& bytes)
{
    const std::string& name = words[2];
    const std::vector<std::string> lines = bytes ? textLines(*bytes) : std::vector<std::string>();
    if (words[3] == "lines") {
        // A missing file reports "missing" rather than 0 lines.
        const std::string got = bytes ? std::to_string(lines.size()) : "missing";
        if (got != words[4])
            fail(name + " lines", words[4], got);
        return;
    }
    needWords(words, 6);
    const int line = number(words[4]);
    const std::string got = line >= 1 && static_cast<std::size_t>(line) <= lines.size()
        ? lines[static_cast<std::size_t>(line - 1)]
        : "missing";
    if (got != words[5])
        fail(name + " line " + words[4], words[5], got);
}

void ScenarioRunner::dump(const Words& words)
{
    // With names given, only those are printed, through the same lookup as expect.
    if (words.size() > 1) {
        for (std::size_t i = 1; i < words.size(); ++i)
            transcript_ << words[i] << '=' << readValue(words[i]) << '\n';
        return;
    }
    LedgerApp& app = currentApp();
    for (const auto& [name, value] : allState(app))
        transcript_ << "Form1." << name << '=' << value << '\n';
    for (const auto& [name, value] : allDialogState(app))
        transcript_ << "Form2." << name << '=' << value << '\n';
    for (const char* formName : {"Form1", "Form2"}) {
        QWidget* window = form(app, formName);
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // Unnamed children, and children whose names start with "qt_", are left out of the
            // dump.
            if (child->objectName().isEmpty() || child->objectName().startsWith(QLatin1String("qt_")))
                continue;
            for (const auto& [property, value] : allProperties(child))
                transcript_ << formName << '.' << child->objectName().toStdString() << '.' << property << '=' << value << '\n';
        }
    }
}

void ScenarioRunner::echo(const Words& words)
{
    // A mark in the transcript: whatever came before it has run.
    for (std::size_t i = 1; i < words.size(); ++i)
        transcript_ << (i > 1 ? " " : "") << words[i];
    transcript_ << '\n';
}

void ScenarioRunner::check(const Words&)
{
    // The disk as the program sees it, files marked read-only included.
    ScriptedPlatform disk(world_);
    // The result is kept for later check-status and check-says lines.
    lastCheck_ = checkFolders(disk, folders_, world_.clock);
    for (const CheckLine& line : lastCheck_->lines)
        transcript_ << "check " << printedLine(line) << '\n';
    transcript_ << "check status " << lastCheck_->exitStatus() << '\n';
}

void ScenarioRunner::exportSqlite(const Words& words)
{
    needWords(words, 2);
    ScriptedPlatform disk(world_);
    // An absolute target is kept as written; a relative one maps like any script path. A second
    // word, when given, passes a shop to the export.
    const std::string target = words[1].starts_with('/') ? words[1] : path(words[1]);
    const std::optional<std::string> shop = words.size() > 2 ? std::optional(words[2]) : std::nullopt;
    const BooksExportOutcome outcome = exportBooks(disk, folders_, world_.clock, target, shop);
    for (const std::string& notice : outcome.notices)
        transcript_ << "export notice " << notice << '\n';
    transcript_ << "export " << outcome.status << ' ' << outcome.message << '\n';
    // Kept for a later export-status.
    lastExportStatus_ = outcome.status;
}

void ScenarioRunner::expectExportedReport(const Words& words)
{
    const std::string& file = words[2];
    // The report on screen decides both which view is read and the rows it must match.
    const std::optional<CurrentReport> report = currentReport(currentApp().session());
    if (!report)
        unreadable("no report on screen");
    const std::optional<std::vector<ViewRow>> exported =
        exportedReport(file.starts_with('/') ? file : path(file), report->kind);
    if (!exported)
        fail(file, std::string(captionOf(report->kind)), "no such view");
    const auto rowText = [](const ViewRow& row) { return row.firstColumn + " " + row.amount + " " + std::to_string(row.count); };
    // Rows are compared in order up to the longer list, and a row missing on either side shows as
    // "none": with three rows on screen and two exported, row 3 fails with got "none".
    for (std::size_t i = 0; i < std::max(report->rows.size(), exported->size()); ++i) {
        const std::optional<ViewRow> shown = i < report->rows.size()
            ? std::optional(ViewRow{fullPeriodOf(report->rows[i]), report->rows[i].amountText(), report->rows[i].count})
            : std::nullopt;
        const std::optional<ViewRow> viewed = i < exported->size() ? std::optional((*exported)[i]) : std::nullopt;
        if (shown != viewed)
            fail(file + " " + std::string(captionOf(report->kind)) + " row " + std::to_string(i + 1),
                 shown ? rowText(*shown) : "none", viewed ? rowText(*viewed) : "none");
    }
}

void ScenarioRunner::writeBytes(const std::string& file, std::uint64_t offset, const std::vector<unsigned char>& bytes)
{
    const std::unique_ptr<DataFile> opened = files_.openFile(file, OpenMode::CreateIfMissing);
    // A file that cannot be opened or written makes the line unreadable.
    if (!opened || !opened->writeAt(offset, std::as_bytes(std::span(bytes))))
        unreadable("cannot write " + file);
}

void ScenarioRunner::writeLedgerRecord(const Words& words)
{
    // ledger N PRODUCT MINUTE yyyy-mm-dd: record N of the ledger file, as the program stores it.
    needWords(words, 5);
    const int slot = number(words[1]);
    if (slot < 1)
        unreadable("bad ledger record");
    // Product and minute are stored as 16-bit values, and the day as its day number held in a
    // double.
    const LedgerRecord record{static_cast<std::int16_t>(number(words[2])), static_cast<std::int16_t>(number(words[3])),
                              static_cast<double>(isoDay(words[4]))};
    const LedgerRecordBytes bytes = encodeLedgerRecord(record);
    // Record N starts at (N-1) * kLedgerRecordSize, so record 1 is at offset 0.
    writeBytes(path(std::string(kLedgerFileName)), static_cast<std::uint64_t>(slot - 1) * kLedgerRecordSize,
               std::vector<unsigned char>(reinterpret_cast<const unsigned char*>(bytes.data()),
                                          reinterpret_cast<const unsigned char*>(bytes.data()) + bytes.size()));
}

void ScenarioRunner::writeCatalogueRecord(const Words& words)
{
    needWords(words, 4);
    const int slot = number(words[1]);
    if (slot < 1 || slot > kCatalogueSlots)
        unreadable("catalogue slot outside 1-511");
    float price = 0.0F;
    try {
        // std::stof throws on text that is not a number or is out of range; both become a script
        // error.
        price = std::stof(words[3]);
    } catch (const std::exception&) {
        unreadable("not a price: " + words[3]);
    }
    // Encoding fails for a name the record cannot store.
    const std::optional<CatalogueRecordBytes> bytes = encodeCatalogueRecord({words[2], price});
    if (!bytes)
        unreadable("the name cannot be stored: " + words[2]);
    const std::unique_ptr<DataFile> file = files_.openFile(path(std::string(kCatalogueFileName)), OpenMode::CreateIfMissing);
    // Slot N starts at (N-1) * kCatalogueRecordSize within the catalogue file.
    if (!file || !file->writeAt(static_cast<std::uint64_t>(slot - 1) * kCatalogueRecordSize, *bytes))
        unreadable("cannot write the catalogue");
}

void ScenarioRunner::act(const Words& words)
{
    // An operator action on a control: the words it needs in all, and what it does when the
    // operator can reach the control.
    struct Action {
        std::size_t words;
        std::function<void(QWidget*, const Words&)> run;
    };
    static const std::map<std::string, Action> actions = {
        {"click", {2, [](QWidget* target, const Words&) { clickControl(target); }}},
        {"dblclick", {2, [](QWidget* target, const Words&) { doubleClickControl(target); }}},
        {"tick", {2, [](QWidget* target, const Words&) { setTicked(target, true); }}},
        {"untick", {2, [](QWidget* target, const Words&) { setTicked(target, false); }}},
        {"key", {3, [](QWidget* target, const Words& w) { pressKey(target, w[2]); }}},
        {"wheel", {3, [](QWidget* target, const Words& w) { turnWheel(target, number(w[2])); }}},
        {"type", {3, [](QWidget* target, const Words& w) { typeInto(target, w[2]); }}},
        {"choose", {3, [](QWidget* target, const Words& w) { chooseItem(target, number(w[2])); }}},
        {"choose-text", {3, [](QWidget* target, const Words& w) { chooseItemByPrefix(target, w[2]); }}},
        {"scroll", {3, [](QWidget* target, const Words& w) { scrollTo(target, number(w[2])); }}},
        {"menu", {3, [](QWidget* target, const Words& w) { chooseMenuItem(target, w[2]); }}},
        {"keys", {3, [](QWidget* target, const Words& w) { pressKeys(target, w[2]); }}},
        {"pick-date", {3, [](QWidget* target, const Words& w) {
             // The ISO date is turned into year, month and day for the calendar click.
             const DayNumber day = isoDay(w[2]);
             const CivilDate date = civilFromDay(day);
             pickDate(target, date.year, static_cast<int>(date.month), static_cast<int>(date.day));
         }}},
    };
    const std::string& command = words.front();
    needWords(words, 2);
    // close and press name a form rather than a control, so they skip the control lookup and the
    // reachability check.
    if (command == "close") {
        form(currentApp(), words[1])->close();
        return;
    }
    if (command == "press") {
        needWords(words, 3);
        pressKeyAtFocus(form(currentApp(), words[1]), words[2]);
        return;
    }
    const auto found = actions.find(command);
    if (found == actions.end())
        unreadable("unknown command " + command);
    // The control is looked up before the word count is checked, so an unknown control is reported
    // first.
    QWidget* target = control(words[1]);
    needWords(words, found->second.words);
    // An unreachable control takes no action and raises no error, as for an operator; a later
    // expect shows that nothing changed.
    if (reachable(target))
        found->second.run(target, words);
}

} // namespace qinghe::scenario
