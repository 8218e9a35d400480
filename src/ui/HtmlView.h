#pragma once

#include <QString>
#include <QTextBrowser>

namespace zorek {

// An embedded view of a local HTML page. The windows only ever tell it to show a
// file by its full path; what draws the page stays behind this interface.
class HtmlView
{
public:
    virtual ~HtmlView();
    // Shows the file as it is now, also when the same file was shown before. A
    // file that cannot be read shows an empty page.
    virtual void showFile(const QString& path) = 0;
    virtual QString shownFile() const = 0;
};

// The view drawn by Qt's own rich-text browser.
class TextBrowserView : public QTextBrowser, public HtmlView
{
    Q_OBJECT

public:
    explicit TextBrowserView(QWidget* parent = nullptr);

    void showFile(const QString& path) override;
    QString shownFile() const override { return m_file; }

private:
    QString m_file;
};

} // namespace zorek
