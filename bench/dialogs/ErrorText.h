// SPDX-License-Identifier: MIT
// The library's error text for the bench's current error number.
#pragma once

#include <QString>

class QWidget;

// _strerror's export with the prefix (an empty one gives the bare message),
// always narrow, the prefix crossing by the calling style given. The address
// points into the library's message buffer, or is 0 when it had no room for
// one.
const char *PrefixedErrorText(const QString &prefix, bool pointers);

// The "Error" message of a conversion that changed the error number: the
// library's text after the prefix, cut at its line feed, with a full stop.
QString ErrorMessage(const char *text);
