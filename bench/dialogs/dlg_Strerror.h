// SPDX-License-Identifier: MIT
// The prefixed message dialog: _strerror.
#pragma once

#include "../FunctionDialog.h"

class dlg_Strerror : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlg_Strerror(QWidget *owner);

    QLineEdit *txtSrc;
    // Receives the joined message as narrow text; it is output and is not read back.
    QLineEdit *txtDest;

private:
    void btnExecute_Click() override;
};
