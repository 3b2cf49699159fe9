// SPDX-License-Identifier: MIT
// Replaying a record: every entry through the real dialog, with its settings,
// its typed inputs and its answers, and its boxes compared afterwards.
#pragma once

#include <QList>
#include <QString>

class QTextStream;
class wndMain;
struct Entry;

// What in the entry no dialog of the bench has (a FunctionIndex other than
// its function's, an error number the library lacks, an unknown box, a box on
// the wrong side); empty text when the dialog can take it.
QString CheckAgainstDialog(wndMain &main, const Entry &entry);
// Runs the entry as the main window would open its dialog and the user would
// fill it in and press Execute; the first difference from the record, or
// empty text when everything matches.
QString ReplayEntry(wndMain &main, const Entry &entry);
// Replays a record file: refuses a malformed one, or one with an entry no
// dialog can take or in a locale the library does not know, before running
// anything; prints one line per entry and a summary to out, and returns 0
// when every entry matches, 1 otherwise.
int ReplayRecord(wndMain &main, const QString &path, QTextStream &out);

// "--replay FILE" among the arguments: FILE, empty text for a last
// "--replay" without one, or nullptr.
const char *ReplayArgument(int argc, char **argv);
// The whole replay mode, headless: its own application on the offscreen
// platform unless another one is asked for.
int RunReplay(int argc, char **argv, const char *file);
