#pragma once

#include <QHash>
#include <QImage>
#include <QString>

// Loads the program's pictures by name ("Cog", "SplashScreen") from one folder
// of PNG files: the program's own resources, or a folder a test lays out.
// Each picture is read at most once: the first successful load is kept for
// the store's life and every later request returns that same picture (callers
// share it; a caller that paints on its copy detaches it and changes nothing
// for the others). A picture that cannot be read gives a null image and is
// tried again on the next request.
//
// Transparency lives in the pictures' alpha channel. A mask ("CogMask") is
// made from the alpha channel of the picture it belongs to, at the same size:
// black where the picture is drawn, white where it is not, grey at soft edges.
// "iconFLKsmall" and "SplashScreen" are made transparent where they are pure
// white, once, when they are read.
class PictureStore
{
public:
    explicit PictureStore(QString folder);

    // Null for a name the program has no picture of.
    QImage picture(const QString &name);
    // How many picture files have been read so far.
    int fileLoads() const { return m_fileLoads; }

    // The running program's pictures, from its compiled-in resources.
    static PictureStore &program();

private:
    QImage load(const QString &name);

    QString m_folder;
    QHash<QString, QImage> m_loaded;
    int m_fileLoads = 0;
};
