// SPDX-License-Identifier: MIT
// The substring search dialog: strstr and wcsstr.
#pragma once

#include "../FunctionDialog.h"

class dlgStrstr : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgStrstr(wndMain &main);
    void ClearFields() override;

    QLineEdit *txtBuffer;
    QLineEdit *txtTail;
    QLineEdit *txtCharSet;

private:
    void btnExecute_Click() override;
};
