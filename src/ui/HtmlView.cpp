#include "HtmlView.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

namespace zorek {

HtmlView::~HtmlView() = default;

TextBrowserView::TextBrowserView(QWidget* parent)
    : QTextBrowser(parent)
{
    // The pages are the program's own; links open nothing inside the window.
    setOpenLinks(false);
}

void TextBrowserView::showFile(const QString& path)
{
    m_file = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        clear();
        return;
    }
    const QByteArray bytes = file.readAll();
    // The byte-order mark or the page's own charset decides; UTF-8 otherwise.
    QStringDecoder decoder(
        QStringConverter::encodingForHtml(bytes).value_or(QStringConverter::Utf8));
    QString html = decoder(bytes);
    // Browsers read a colour given as six hex digits without its "#"; Qt's rich
    // text would draw it black.
    static const QRegularExpression bareColour(
        QStringLiteral("(bgcolor|color)=([0-9A-Fa-f]{6})(?=[\\s>])"));
    html.replace(bareColour, QStringLiteral("\\1=#\\2"));
    document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath() + u'/'));
    setHtml(html);
}

} // namespace zorek
