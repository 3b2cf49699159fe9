// SPDX-License-Identifier: MIT
// The character-set search dialog: strpbrk and wcspbrk.
#pragma once

#include "../FunctionDialog.h"

class dlgStrpbrk : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgStrpbrk(wndMain &main);
    void ClearFields() override;

    QLineEdit *txtBuffer;
    QLineEdit *txtTail;
    QLineEdit *txtCharSet;

private:
    void btnExecute_Click() override;
};
