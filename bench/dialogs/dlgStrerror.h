// SPDX-License-Identifier: MIT
// The message dialog: strerror.
#pragma once

#include "../FunctionDialog.h"

// Declares a dialog that turns the error number picked in a list into the library's message text.
class QComboBox;

class dlgStrerror : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgStrerror(QWidget *owner);
    void ClearFields() override;

    QLineEdit *txtBuffer;
    QComboBox *cbxError;

private:
    void btnExecute_Click() override;
};
