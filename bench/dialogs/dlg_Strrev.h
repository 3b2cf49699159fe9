// SPDX-License-Identifier: MIT
// The reverse dialog: _strrev and _wcsrev.
#pragma once

#include "../FunctionDialog.h"

class dlg_Strrev : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlg_Strrev(QWidget *owner);

    QLineEdit *txtBuffer;

private:
    void btnExecute_Click() override;
};
