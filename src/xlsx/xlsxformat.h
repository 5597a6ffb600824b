#pragma once

namespace QXlsx {

/// How a cell looks.
class Format
{
public:
    bool fontBold() const { return m_bold; }
    void setFontBold(bool bold) { m_bold = bold; }

private:
    bool m_bold = false;
};

} // namespace QXlsx
