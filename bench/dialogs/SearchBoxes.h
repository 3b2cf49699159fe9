// SPDX-License-Identifier: MIT
// The boxes of the dialogs that search a string for what a second string
// holds and show the tail from where it was found: strpbrk's and strstr's.
#pragma once

#include "../FunctionDialog.h"

class QLineEdit;

class SearchBoxes : public FunctionDialog {
public:
    QLineEdit *txtBuffer = nullptr;
    QLineEdit *txtTail = nullptr;
    QLineEdit *txtCharSet = nullptr;

protected:
    using FunctionDialog::FunctionDialog;
};
