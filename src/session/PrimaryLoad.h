#pragma once

#include "session/Session.h"
#include "storage/FileProblem.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace qinghe {

// Reads a file's bytes into the session; a problem leaves the session as it was.
using FileLoader = std::function<std::optional<FileProblem>(std::span<const std::byte>)>;
// Takes the bytes of a file and of its mirror.
using CopiesTest = std::function<bool(std::span<const std::byte>, std::span<const std::byte>)>;
using CopiesText = std::function<std::string(std::span<const std::byte>, std::span<const std::byte>)>;

// How start-up reads one of the two files that have a mirror.
struct CopyRules {
    FileLoader load;
    // The same for the mirror's bytes, which may be judged by the mirror's own figures.
    FileLoader loadMirror;
    // True when the copies differ no more than one change cut short between its two writes.
    CopiesTest oneChangeApart;
    // What differs between the copies and what each holds, for the operator.
    CopiesText difference;
};

// Loads a primary at start-up.
// - Damaged, with a mirror that loads soundly: the operator is asked whether to restore it from
//   the mirror: yes keeps the damaged file under a dated name, puts the mirror's copy in its place
//   and goes on with what the mirror held; no ends the run with no file changed.
// - Sound, with a mirror that differs more than one interrupted change explains: the operator is
//   told what each holds and keeps the file (its mirror is levelled at the end of the start, the
//   old one kept in the day's backup folder), or the mirror (the file kept under a dated name), or
//   ends the run with no file changed. The mirror is never levelled to such a file unasked.
// True when loaded; otherwise the run has ended.
bool loadPrimary(Session& session, MirroredFile file, const CopyRules& rules);

// Asks whether to restore a damaged primary, `found` saying what is wrong with it, from its
// mirror: yes keeps the primary under a dated name and puts a copy of the mirror in its place;
// no ends the run with no file changed. True when restored; otherwise the run has ended.
bool offerMirrorInPlaceOf(Session& session, MirroredFile file, const std::string& found);

// A dated name beside the primary for a copy of it that is replaced: "shuju.dat.damaged-2026-12-12",
// with "-2", "-3", ... after it when that name is taken.
std::string keptPrimaryPath(Session& session, MirroredFile file, std::string_view why);

} // namespace qinghe
