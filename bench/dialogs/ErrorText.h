// SPDX-License-Identifier: MIT
// The library's error text for the bench's current error number.
#pragma once

#include <QString>

class QWidget;

// _Strerror with the prefix (an empty one gives the bare message), always the
// narrow export, by the calling style of PassAsPointers. The address points
// into the library's message buffer, or is 0 when it had no room for one.
const char *PrefixedErrorText(const QString &prefix);

// The "Error" message of a conversion that changed the error number: the
// library's text after the prefix, cut at its line feed, with a full stop.
QString ErrorMessage(const char *text);
