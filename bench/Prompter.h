// SPDX-License-Identifier: MIT
// Every question and message of the bench goes through one prompter: message
// boxes in the program, scripted answers in tests.
#pragma once

#include <QString>

class QWidget;

class Prompter {
public:
    enum class Icon { Question, Exclamation, Critical, Information };

    virtual ~Prompter() = default;
    // A Yes/No question with the question icon, Yes the default; true for Yes.
    virtual bool Ask(QWidget *parent, const QString &title, const QString &text) = 0;
    // A message with one OK button.
    virtual void Tell(QWidget *parent, const QString &title, const QString &text, Icon icon) = 0;
};

// The prompter in use; message boxes unless a test installed its own.
Prompter &CurrentPrompter();
// Installs a prompter (not owned); nullptr goes back to message boxes.
void SetPrompter(Prompter *prompter);

// The readers' question: title "Confirm"; true when the user answered Yes.
bool Confirm(QWidget *parent, const QString &question);
// A failure reported through the error number: title "Error", exclamation icon.
void ShowError(QWidget *parent, const QString &text);
