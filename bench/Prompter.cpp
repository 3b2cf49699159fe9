// SPDX-License-Identifier: MIT
#include "Prompter.h"

#include <QMessageBox>

namespace {

class MessageBoxPrompter final : public Prompter {
public:
    bool Ask(QWidget *parent, const QString &title, const QString &text) override
    {
        // Closing the box without an answer counts as No, since only Yes compares equal.
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
            QMessageBox::Yes;
    }

    void Tell(QWidget *parent, const QString &title, const QString &text, Icon icon) override
    {
        // Indexed by the value of Icon, so the entries must keep the order of that enum:
        // Exclamation is 1 and picks Warning.
        static constexpr QMessageBox::Icon icons[] = {QMessageBox::Question, QMessageBox::Warning,
                                                      QMessageBox::Critical, QMessageBox::Information};
        QMessageBox box(icons[static_cast<int>(icon)], title, text, QMessageBox::Ok, parent);
        box.exec();
    }
};

MessageBoxPrompter messageBoxes;
// Never null, as SetPrompter turns nullptr into messageBoxes; the callers below dereference it
// unchecked.
Prompter *current = &messageBoxes;

}  // namespace

Prompter &CurrentPrompter() { return *current; }

// Only the address is kept, so an installed prompter must stay alive until another call replaces
// it.
void SetPrompter(Prompter *prompter) { current = prompter ? prompter : &messageBoxes; }

bool Confirm(QWidget *parent, const QString &question)
{
    return current->Ask(parent, QStringLiteral("Confirm"), question);
}

void ShowError(QWidget *parent, const QString &text)
{
    current->Tell(parent, QStringLiteral("Error"), text, Prompter::Icon::Exclamation);
}
