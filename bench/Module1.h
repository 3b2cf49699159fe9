// SPDX-License-Identifier: MIT
// Shared routines of the bench: text conversions over the ANSI code page,
// boxes, dialog placement and the input readers.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// --- Text over the bench's ANSI code page (Windows-1252) -------------------

// Host text to ANSI bytes, one call for the whole text; NUL units become NUL
// bytes and characters the code page lacks become "?".
QByteArray Narrow(const QString &text);
// Narrow into room for text.size() bytes; gives the number of bytes made.
qsizetype NarrowInto(const QString &text, char *bytes);
// ANSI bytes to host text; every byte value maps to one character and back.
QString Widen(const QByteArray &bytes);
// The storage bytes of host text: its UTF-16 units, low byte first.
QByteArray StorageBytes(const QString &text);
// Bytes taken as the storage of host text (an odd last byte is dropped).
QString FromStorage(const QByteArray &bytes);
// The wide reference path's preparation: Widen of the text's storage bytes.
// ByRef's storage form gives the same crossing without making this text.
QString WidenStorage(const QString &text);
// Undoes WidenStorage after copy-out: the UTF-16 text the export left.
QString NarrowToStorage(const QString &text);
// Host text of n NUL units: room for a result.
QString NulUnits(qsizetype n);
// The address of host text's own UTF-16 units, for the wide pointer path.
char16_t *Units(QString &text);

// If find occurs in text, text becomes the part before its first occurrence.
void CutAtFirst(QString &text, const QString &find);
// The text of the NUL-terminated string at address, read through the
// library's length and copy exports; "(null)" for address 0.
QString TextFromPointer(const void *address, bool wide);
// A number in decimal digits, "-" when negative.
QString Decimal(qint64 value);

// --- Boxes ------------------------------------------------------------------

// Shows text in a box (line edit, multi-line box, label, list item) up to its
// first NUL unit; multi-line boxes show a carriage return and line feed as one
// line break.
void SetText(QWidget *box, QString text);
// Text up to its first NUL unit: what a box shows of it.
QString UpToNul(const QString &text);
// What a box holds, up to its first NUL unit; a line break in a multi-line
// box reads as CR LF.
QString TextOf(const QWidget *box);
// The dialogs' text boxes. Neither cuts text to a length, and both cut it at
// its first NUL unit however it arrives (typed, pasted or set). The line box
// keeps a selection while the focus is elsewhere and gives it back when the
// focus returns from the keyboard.
QLineEdit *NewLineBox();
QPlainTextEdit *NewTextBox();

// Where the text an export worked on and the typed text meet. A position an
// export returns counts the units of its call: UTF-16 units in a wide call;
// in a narrow call bytes of the ANSI form, where every character, a pair of
// surrogates included, is one byte. TextIndex turns such a count from the
// start into an index of the typed text.
qsizetype TextIndex(const QString &typed, qsizetype units, bool wide);
// Selects in box, which shows typed, the whole characters that hold the
// units [start, start + length) of the call (a half of a pair takes its other
// half along; nothing past the box's text) and gives the box the focus. An
// empty run puts the cursor there.
void SelectUnits(QLineEdit *box, const QString &typed, qsizetype start, qsizetype length, bool wide);

// --- Placement --------------------------------------------------------------

// Flags of PlaceDialog: the frame parts of the owner to step over.
enum PlaceFlags { PlaceDlgFrame = 1, PlaceCaption = 8, PlaceMenu = 16 };

// Frame metrics in pixels, measured on the owner window.
struct FrameMetrics {
    int dlgFrameX, dlgFrameY, caption, border, menu;
};
FrameMetrics MeasureFrame(const QWidget *owner);

struct Twips {
    double perPixelX, perPixelY;
};
Twips TwipsOf(const QWidget *widget);

// Moves a loaded, not yet shown dialog to its designed position (designed,
// in twips) relative to the owner's client area, clamped to the right and
// bottom edges of the screen.
void PlaceDialog(QWidget *dialog, const QWidget *owner, int flags, QPoint designedTwips);
// The arithmetic of PlaceDialog in twips, for any metrics and screen.
QPoint PlacedTopLeft(QPoint ownerTwips, QPoint designedTwips, QSize dialogTwips, QSize screenTwips,
                     const FrameMetrics &metrics, Twips twips, int flags);

// The top left corner, in pixels, of a window of frame size outer beside
// another whose frame is beside: to its right, top edges level, or below it,
// left edges level, when the screen (its available area) has no room to the
// right; the side with more room when neither has. Always on the screen.
QPoint BesideTopLeft(const QRect &beside, QSize outer, const QRect &screen);
// Moves a top-level window beside another (the main window); a window not
// shown yet is taken to have the other's frame.
void PlaceBeside(QWidget *window, const QWidget *beside);

// --- Input readers ----------------------------------------------------------

// The number at the start of text: blanks removed, the longest numeric
// prefix (decimal with exponent, or &H / &O), rounded half to even and
// saturated to 32 bits. Text without a number reads as 0.
int32_t ReadNumber(const QString &text);
// The ANSI code of a character: its byte, or two bytes lead byte high.
int32_t CodeOfChar(QChar c);
// The character whose ANSI code is code (0 to 255).
QString CharOfCode(int32_t code);

// Each reader returns true when the user answered No (the Execute abandons).
bool ReadErrorNumber(int32_t &value, QComboBox *box);
bool ReadCharCode(int32_t &value, QWidget *box);
bool ReadCount(int32_t &value, QWidget *box);
bool ReadChar(int32_t &value, QWidget *box);
bool ReadBase(int32_t &value, QWidget *box, const QString &string);
void SyncCodeFromChar(const QWidget *charBox, QWidget *codeBox);
void SyncCharFromCode(const QWidget *codeBox, QWidget *charBox);

// --- Bench settings and the call they make -----------------------------------

// The two settings of the main window, shared by every function dialog.
struct Settings {
    // True: string functions are called in their wide variant.
    bool UseUnicode = false;
    // True: pointer style; false: reference style.
    bool PassAsPointers = true;
};

// The calling path of one call: the width of its export and the calling
// style. An export without a wide twin is always called narrow.
struct CallPath {
    bool wide = false;
    bool pointers = true;
};
