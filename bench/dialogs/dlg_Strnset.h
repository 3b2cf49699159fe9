// SPDX-License-Identifier: MIT
// The counted fill dialog: _strnset and _wcsnset.
#pragma once

#include "../FunctionDialog.h"

class dlg_Strnset : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlg_Strnset(wndMain &main);
    void ClearFields() override;

    QLineEdit *txtBuffer;
    QLineEdit *txtChar;
    QLineEdit *txtCount;

private:
    void btnExecute_Click() override;
};
