/*
 * Passes each cue from the calling thread to a player on a thread of its own, which loads the
 * file, keeps it and feeds it to an audio sink. sndPlaySoundA only works out the path and queues
 * the call, so loading and device set-up never hold up the caller. The player's cache, sink and
 * buffer are used on the sound thread alone and need no lock. The destructor ends that thread's
 * event loop, and the thread's finished signal then stops and deletes the player.
 */
#include "qt_sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <map>
#include <memory>

#include "cue_file.h"

namespace velm {

// Lives on the sound thread: loads each cue once and plays one at a time.
class CuePlayer : public QObject {
public:
    void play(const QString& file) {
        // Comes before the load, so a cue that can't be read still cuts off the last one, and the
        // buffer is closed before setData, which must not be called on an open QBuffer.
        stop();
        const PcmSound* sound = load(file);
        if (!sound) return;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;
        QAudioFormat format;
        format.setSampleRate(sound->sampleRate);
        format.setChannelCount(sound->channels);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) return;
        sink_ = std::make_unique<QAudioSink>(device, format);
        buffer_.setData(reinterpret_cast<const char*>(sound->samples.data()),
                        static_cast<qsizetype>(sound->samples.size()));
        buffer_.open(QIODevice::ReadOnly);
        sink_->start(&buffer_);
    }

    void stop() {
        if (sink_) sink_->stop();
        // The sink goes before the buffer it reads from is closed.
        sink_.reset();
        buffer_.close();
    }

private:
    const PcmSound* load(const QString& file) {
        auto found = cache_.find(file);
        // A failed read is cached too, as an empty optional, so a missing file is tried once and
        // stays silent afterwards.
        if (found == cache_.end())
            found = cache_.emplace(file, readCueFile(QFile::encodeName(file).toStdString())).first;
        return found->second ? &*found->second : nullptr;
    }

    std::map<QString, std::optional<PcmSound>> cache_;
    std::unique_ptr<QAudioSink> sink_;
    QBuffer buffer_;
};

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt's PulseAudio back end warns without a category of its own.
void dropAudioWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool audio = message.startsWith(QLatin1String("PulseAudioService")) ||
                       (context.category && QLatin1String(context.category).startsWith(QLatin1String("qt.multimedia")));
    if (!audio && previousHandler) previousHandler(type, context, message);
}

}  // namespace

void silenceAudioWarnings() {
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia*=false"));
    previousHandler = qInstallMessageHandler(dropAudioWarnings);
}

QtSound::QtSound(QString cueFolder) : cueFolder_(std::move(cueFolder)), player_(new CuePlayer) {
    player_->moveToThread(&thread_);
    // With player_ as context the lambda runs on the sound thread, where the sink was made and
    // must be stopped.
    QObject::connect(&thread_, &QThread::finished, player_, [this] {
        player_->stop();
        delete player_;
    });
    thread_.setObjectName(QStringLiteral("velm sound"));
    thread_.start();
}

QtSound::~QtSound() {
    thread_.quit();
    // A QThread must not be destroyed while it runs; waiting also lets the player's deletion
    // finish first.
    thread_.wait();
}

int QtSound::sndPlaySoundA(const std::string& path, std::uint32_t) {
    QString file = QString::fromStdString(path);
    const QString fixed = QString::fromUtf8(kCueFolder.data(), static_cast<qsizetype>(kCueFolder.size()));
    // The fixed prefix ends in a slash, which mid() drops with it: "c:/program
    // files/velm/click.wav" becomes cueFolder_ + "/click.wav". Other paths pass unchanged.
    if (file.startsWith(fixed, Qt::CaseInsensitive)) file = cueFolder_ + "/" + file.mid(fixed.size());
    QMetaObject::invokeMethod(player_, [player = player_, file] { player->play(file); }, Qt::QueuedConnection);
    return 1;
}

}  // namespace velm
