// SPDX-License-Identifier: MIT
// A memory dialog with a character box and a code box kept in step while
// the user types; Execute takes the byte value from the code box.
#pragma once

#include "../FunctionDialog.h"

class CharCodeDialog : public FunctionDialog {
    Q_OBJECT
public:
    QLineEdit *txtChar = nullptr;
    QLineEdit *txtCode = nullptr;

protected:
    using FunctionDialog::FunctionDialog;
    // "ANSI Character:" in the first column, "ASCII code:" beside it.
    void AddCharCode(Box charKind);
    // Lets every field but the character and code pair run across both
    // columns; called once all fields are added.
    void SpanBothColumns();
    // Empties the character box and with it the code box, even when the
    // character box was empty already and so raises no Change.
    void ClearCharCode();

private:
    void txtChar_Change();
    void txtCode_Change();
};
