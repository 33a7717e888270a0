// A button that shows a colour and lets the user pick another: a click opens the colour dialog
// preset to the swatch's colour; confirming it changes the swatch (and emits colourChanged),
// cancelling leaves it. Colours are 32-bit values with red in the low byte, as config.ini
// holds them.
#pragma once

#include <QToolButton>

#include <cstdint>

namespace hoop {

class ColourSwatch : public QToolButton
{
    Q_OBJECT
public:
    explicit ColourSwatch(std::uint32_t colour, QWidget* parent = nullptr);

    std::uint32_t colour() const { return colour_; }
    void setColour(std::uint32_t colour);

signals:
    void colourChanged(std::uint32_t colour);

private:
    void pick();

    std::uint32_t colour_;
};

} // namespace hoop
