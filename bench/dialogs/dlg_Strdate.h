// SPDX-License-Identifier: MIT
// The date and time dialog: _strdate, _strtime and their wide twins.
#pragma once

#include "../FunctionDialog.h"

class dlg_Strdate : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlg_Strdate(QWidget *owner);

    QLineEdit *txtBuffer;

private:
    void btnExecute_Click() override;
};
