// Receives the addresses QDesktopServices would open, so tests see what the desktop would be
// asked to show (QDesktopServices::setUrlHandler(scheme, &sink, "open")).
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace hooptest {

class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

} // namespace hooptest
