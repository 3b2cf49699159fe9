// SPDX-License-Identifier: MIT
// The copy-up-to-a-byte dialog: _memccpy.
#pragma once

#include "CharCodeDialog.h"
#include "CopyBoxes.h"

class dlg_Memccpy : public CopyBoxes<CharCodeDialog> {
    Q_OBJECT
public:
    explicit dlg_Memccpy(QWidget *owner);
    void ClearFields() override;

private:
    void btnExecute_Click() override;
};
