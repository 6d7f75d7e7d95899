// vt_helpgen SOURCE.md OUT.pdf RESOURCE.ini FACE...: lays out a help page
// written in Markdown as an A4 PDF in the shared typeface, its text written
// in the shared face's copy for PDF text (the FACE files). The document's
// title (a PDF viewer's title bar) is the page's title in its language's
// resource INI: section HELP, key TITLE_ and the page's name ("TITLE_Vantrel"
// for Vantrel.md). The text is the source in the repository; the PDF is made
// at every build.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <cstdio>

#include "gdi/ExtractableText.h"
#include "profile/ProfileFile.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: vt_helpgen SOURCE.md OUT.pdf RESOURCE.ini FACE...\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "vt_helpgen: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString text = QString::fromUtf8(source.readAll());
  const std::string titleKey = "TITLE_" + QFileInfo(source.fileName()).completeBaseName().toStdString();
  const std::string title = platform::ProfileGetString(argv[3], "HELP", titleKey, "", 1024);
  if (title.empty()) {
    std::fprintf(stderr, "vt_helpgen: no title [HELP] %s in %s\n", titleKey.c_str(), argv[3]);
    return 1;
  }
  QStringList faces;
  for (int i = 4; i < argc; ++i) faces << QString::fromLocal8Bit(argv[i]);
  const QString copyFamily = gdi::LoadPdfTextFaces(faces);
  if (copyFamily.isEmpty()) {
    std::fprintf(stderr, "vt_helpgen: cannot load the faces %s...\n", argv[4]);
    return 1;
  }

  QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
  pdf.setCreator(QStringLiteral("Vantrel"));
  pdf.setTitle(QString::fromStdString(title));
  pdf.setResolution(300);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                QPageLayout::Millimeter));
  QTextDocument doc;
  // Laid out at the writer's resolution, so point sizes are print sizes.
  doc.documentLayout()->setPaintDevice(&pdf);
  QFont font(QString::fromLatin1(gdi::kSharedCjkFamily));
  font.setPointSizeF(10.5);
  // Headings, list numbers and code take this font's strategy with them.
  doc.setDefaultFont(gdi::ExtractableTextFont(font, copyFamily));
  doc.setMarkdown(text);
  doc.setPageSize(pdf.pageLayout().paintRectPixels(pdf.resolution()).size());
  doc.print(&pdf);
  return 0;
}
