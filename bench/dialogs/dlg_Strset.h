// SPDX-License-Identifier: MIT
// The fill dialog: _strset and _wcsset.
#pragma once

#include "../FunctionDialog.h"

class dlg_Strset : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlg_Strset(QWidget *owner);

    QLineEdit *txtBuffer;
    QLineEdit *txtChar;

private:
    void btnExecute_Click() override;
};
