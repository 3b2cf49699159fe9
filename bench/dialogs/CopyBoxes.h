// SPDX-License-Identifier: MIT
// The boxes of the dialogs that copy from a source into a destination, at
// most a count: memcpy's, _memccpy's, strncpy's and strncat's.
#pragma once

#include "../FunctionDialog.h"

class QLineEdit;

template <class Frame>
class CopyBoxes : public Frame {
public:
    QLineEdit *txtSrc = nullptr;
    QLineEdit *txtDest = nullptr;
    QLineEdit *txtCount = nullptr;

protected:
    using Frame::Frame;
};
