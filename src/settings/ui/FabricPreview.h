// The fabric chooser's preview: the tinted fabric tile repeated over the whole area while the
// fabric is shown, plain white otherwise.
#pragma once

#include <QImage>
#include <QWidget>

namespace hoop {

class FabricPreview : public QWidget
{
    Q_OBJECT
public:
    explicit FabricPreview(QWidget* parent = nullptr);

    // `tile` is repeated from the top-left corner; a null tile shows white.
    void setFabric(bool shown, const QImage& tile);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool shown_ = false;
    QPixmap tile_;
};

} // namespace hoop
