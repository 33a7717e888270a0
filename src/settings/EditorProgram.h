// The user's embroidery editor as the settings dialog's path box names it: a path to a program
// file, or a bare program name looked up on PATH as a shell would. The dialog's test button and
// the edit-design command both go through findEditor, so they agree on what runs.
#pragma once

#include <QString>

namespace hoop {

struct EditorProgram
{
    QString path; // the absolute path of the program to start; "" when there is none
    QString problem; // why there is none, as a sentence for a message box; "" when found

    bool found() const { return !path.isEmpty(); }
};

// The program `text` names (blanks around it ignored; a leading "~/" is the home folder): a
// text with a '/' is a path (relative ones to the working folder), anything else a name on
// PATH. Found when it is an existing file, not a folder, that this user may execute.
EditorProgram findEditor(const QString& text);

} // namespace hoop
