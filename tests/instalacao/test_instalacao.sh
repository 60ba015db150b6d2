#!/usr/bin/env bash
# What `cmake --install` gives a player: both programs, the menu entry, icons, metadata, manual page,
# completion, data and licence; the installed kembra-cli runs from its prefix and writes nowhere else.
set -u
build="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falhas=0
falha() { echo "FALHOU: $*"; falhas=$((falhas + 1)); }

p="$tmp/prefixo"
cmake --install "$build" --prefix "$p" >"$tmp/o" 2>&1 || { cat "$tmp/o"; falha "cmake --install"; }
id=br.com.kembra.Kembra
for f in bin/kembra bin/kembra-cli share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
  share/icons/hicolor/256x256/apps/$id.png share/man/man1/kembra-cli.1 \
  share/bash-completion/completions/kembra-cli share/kembra/LEIAME.md share/doc/kembra/LICENSE; do
  [ -e "$p/$f" ] || falha "falta $f"
done
grep -q '^Categories=Game;Utility;$' "$p/share/applications/$id.desktop" || falha "categorias"
grep -q '^\.SS gerar$' "$p/share/man/man1/kembra-cli.1" || falha "manual sem gerar"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$p/share/doc/kembra/LICENSE" || falha "licença"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$p/share/applications/$id.desktop" || falha "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$p/share/metainfo/$id.metainfo.xml" >"$tmp/as" 2>&1 ||
    { cat "$tmp/as"; falha "appstreamcli validate"; }
fi
bash -n "$p/share/bash-completion/completions/kembra-cli" || falha "completion: sintaxe"

# The installed program, from an empty folder, with an empty home: its version and one closure.
mkdir -p "$tmp/casa" "$tmp/aqui"
cd "$tmp/aqui" || exit 1
export HOME="$tmp/casa"
unset KEMBRA_PASTA_TRABALHO KEMBRA_DADOS KEMBRA_DADOS_USUARIO
versao=$(sed -n 's/^project(kembra VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
[ "$("$p/bin/kembra-cli" --version)" = "kembra-cli $versao" ] || falha "--version"
"$p/bin/kembra-cli" gerar --jogo MS --numeros "01 02 03 04 05 06 07 08" --marcado 6 --garantia 6 --condicao 6 \
  >"$tmp/g" 2>/dev/null || falha "gerar: status"
[ "$(wc -l <"$tmp/g")" -eq 28 ] || falha "gerar: $(wc -l <"$tmp/g") bilhetes, esperados 28"
[ -z "$(ls -A "$tmp/aqui")" ] || falha "gerar escreveu na pasta atual"
kembra_dirs=$(find "$tmp/casa" -mindepth 1 -not -path "$tmp/casa/.local/share/KEMBRA*" -not -path "$tmp/casa/.local/share" -not -path "$tmp/casa/.local" | head -3)
[ -z "$kembra_dirs" ] || falha "gerar escreveu na pasta pessoal: $kembra_dirs"

[ $falhas -eq 0 ] || exit 1
echo "ok"
