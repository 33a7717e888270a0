// The small window the file managers' "Design properties" entry opens: for each design file
// given (any stitch format read, or EMB), what the finder's details panel shows (preview, stitches,
// colours, size, sequins), one tab per file when there are several, with what could not be read
// said under it. Made by hoopscope-properties (main.cpp); the file managers start it with the
// selection.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QLabel;

namespace hoop {

class DetailsPanel;

class PropertiesWindow : public QWidget
{
    Q_OBJECT
public:
    // `files` are paths as bytes, as the file system names them; `codepage` is that of names
    // that are not UTF-8.
    explicit PropertiesWindow(const std::vector<std::string>& files,
        const std::string& codepage = "GBK", QWidget* parent = nullptr);

    // The panel of the n-th file, for tests.
    const DetailsPanel* panel(int n) const;
    // The line under the panels: what could not be read (empty when everything was).
    QString problems() const;

protected:
    void keyPressEvent(QKeyEvent* event) override; // Esc closes

private:
    std::vector<DetailsPanel*> panels_;
    QLabel* problems_;
};

} // namespace hoop
