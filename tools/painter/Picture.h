#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

namespace torvella::painter {

class Random;

// One subject of the game's art. Each picture draws itself at its own pixel size; its
// random stream is seeded from its file name so the subjects never disturb one another.
class Picture {
  public:
    Picture(QString fileName, QSize size);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    Picture(Picture&&) = delete;
    Picture& operator=(Picture&&) = delete;
    virtual ~Picture() = default;

    const QString& fileName() const { return fileName_; }
    QSize size() const { return size_; }
    QImage render() const;

  protected:
    virtual void paint(QPainter& painter, Random& random) const = 0;

  private:
    QString fileName_;
    QSize size_;
};

}  // namespace torvella::painter
