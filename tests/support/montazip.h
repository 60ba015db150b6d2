// Zip archives built in memory for the tests, with plain members or symbolic links.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <archive.h>
#include <archive_entry.h>

namespace kembra::teste {

struct Membro {
    QString nome;
    QByteArray dados;
    QString ligacao; // not empty: a symbolic link to this target
};

// Each member goes, in list order, into a 1 MiB zeroed buffer, which is then cut down to the
// length libarchive reports in usado.
inline QByteArray montaZip(const QList<Membro>& membros) {
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    QByteArray buffer(1 << 20, '\0');
    size_t usado = 0;
    archive_write_open_memory(a, buffer.data(), static_cast<size_t>(buffer.size()), &usado);
    for (const Membro& m : membros) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, m.nome.toUtf8().constData());
        if (m.ligacao.isEmpty()) {
            archive_entry_set_filetype(e, AE_IFREG);
            // Only regular members get a size, taken from dados; a link member carries its target
            // instead.
            archive_entry_set_size(e, m.dados.size());
        } else {
            archive_entry_set_filetype(e, AE_IFLNK);
            archive_entry_set_symlink(e, m.ligacao.toUtf8().constData());
        }
        archive_entry_set_perm(e, 0644);
        archive_write_header(a, e);
        // Skipped when dados is empty, so link members and empty files get a header only.
        if (!m.dados.isEmpty())
            archive_write_data(a, m.dados.constData(), static_cast<size_t>(m.dados.size()));
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
    // After close, usado holds the archive's real length, so a 300-byte archive keeps 300 of the
    // 1,048,576 bytes.
    buffer.truncate(static_cast<qsizetype>(usado));
    return buffer;
}

} // namespace kembra::teste
