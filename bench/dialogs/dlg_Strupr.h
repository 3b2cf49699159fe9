// SPDX-License-Identifier: MIT
// The case dialog: _strupr, _strlwr and their wide twins.
#pragma once

#include "../FunctionDialog.h"

class dlg_Strupr : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlg_Strupr(QWidget *owner);

    QLineEdit *txtBuffer;

private:
    void btnExecute_Click() override;
};
