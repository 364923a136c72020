#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>

namespace Quibblix::WordNetGen {

// WordNet's database as its folder holds it (index.<pos>, data.<pos>, <pos>.exc), read whole:
// lemmas and the byte offsets of their synsets, the synsets' glosses, the irregular forms.
class WordNet {
public:
    enum class Part { Noun, Verb, Adjective, Adverb };
    static constexpr std::array<Part, 4> PARTS{Part::Noun, Part::Verb, Part::Adjective, Part::Adverb};
    // "n", "v", "a", "r", as WordNet writes them.
    static QString Letter(Part part);

    // Throws DicGen::GenerationError when a file is missing.
    explicit WordNet(const QString& folder);

    // The lemmas of that part of speech a lower-case form can be of, the form itself first when
    // it is one: the exception list's when it lists the form, otherwise the detachment rules'.
    QStringList BaseForms(const QString& form, Part part) const;
    // The definitions of the lemma's first senses (the most frequent first), without examples and
    // without the senses that name one person or place.
    QStringList Definitions(const QString& lemma, Part part, int count) const;
    // The licence at the head of every data file, which goes wherever the database goes.
    const QStringList& Licence() const { return licence; }

private:
    struct PartData {
        QHash<QString, QList<qint64>> SynsetOffsets;
        QByteArray Synsets;
        QHash<QString, QStringList> Exceptions;
    };
    const PartData& Of(Part part) const { return parts[static_cast<size_t>(part)]; }

    std::array<PartData, 4> parts;
    QStringList licence;
};

} // namespace Quibblix::WordNetGen
