#!/usr/bin/env bash
# Pictures of the window on a headless machine: kembra --captura with a caption and a size.
set -u
KEMBRA="$(dirname "$1")/../app/kembra"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"
export QT_QPA_PLATFORM=offscreen
cd "$tmp" || exit 1

# Width and height of a PNG, from its header.
tamanho() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }

while IFS='|' read -r aba medida; do
  "$KEMBRA" --config k.ini --captura p.png --aba "$aba" --tamanho "$medida" >/dev/null 2>&1 || falha "$aba: status"
  [ -s p.png ] || { falha "$aba: sem imagem"; continue; }
  [ "$(tamanho p.png)" = "$medida" ] || falha "$aba: $(tamanho p.png) em vez de $medida"
  rm -f p.png
done <<'LISTA'
Fechamento|1366x728
Limitar e cortar jogos|1280x720
Editor de Filtros|1280x720
LISTA

"$KEMBRA" --config k.ini --captura p.png --aba "Não existe" >/dev/null 2>"$tmp/e"
[ $? -eq 2 ] || falha "legenda desconhecida: status"
grep -q "Conhecidas: .*Fechamento" "$tmp/e" || falha "legenda desconhecida: lista"
"$KEMBRA" --config k.ini --captura p.png --tamanho grande >/dev/null 2>&1
[ $? -eq 2 ] || falha "tamanho inválido: status"

[ $falhas -eq 0 ] && echo "captura: tudo certo"
exit $falhas
