// SPDX-License-Identifier: MIT
// The counted fill dialog: _strnset and _wcsnset.
#pragma once

#include "../FunctionDialog.h"

class dlg_Strnset : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlg_Strnset(QWidget *owner);

    QLineEdit *txtBuffer;
    QLineEdit *txtChar;
    QLineEdit *txtCount;

private:
    void btnExecute_Click() override;
};
