#!/usr/bin/env bash
# The work folder: --pasta-trabalho, else the current folder when it already holds KEMBRA's folders, else
# Documents/KEMBRA; matrices written without --pasta land in its Kembra_Matrizes.
set -u
CLI="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/comum.sh"
unset KEMBRA_PASTA_TRABALHO XDG_DOCUMENTS_DIR XDG_CONFIG_HOME
export HOME="$tmp/casa" KEMBRA_DADOS_USUARIO="$tmp/dados"
mkdir -p "$HOME" "$tmp/vazia" "$tmp/antiga/Concursos" "$tmp/escolhida"

compacta() { "$CLI" matriz compactar --v 8 --k 3 --t 3 --m 3 --segundos 2 "$@" >"$tmp/o" 2>&1; }
matriz=Kembra_Matrizes/Matriz_8_3_3_3.txt

(cd "$tmp/vazia" && compacta) || falha "vazia: status $(cat "$tmp/o")"
[ -f "$HOME/Documents/KEMBRA/$matriz" ] || falha "pasta vazia: não foi para Documents/KEMBRA"
[ -z "$(ls -A "$tmp/vazia")" ] || falha "pasta vazia: escreveu na pasta atual"

(cd "$tmp/antiga" && compacta) || falha "antiga: status"
[ -f "$tmp/antiga/$matriz" ] || falha "pasta com Concursos: não ficou na pasta atual"

for forma in "--pasta-trabalho $tmp/escolhida" "--pasta-trabalho=$tmp/escolhida"; do
  rm -rf "$tmp/escolhida/Kembra_Matrizes"
  # shellcheck disable=SC2086
  (cd "$tmp/antiga" && compacta $forma) || falha "$forma: status"
  [ -f "$tmp/escolhida/$matriz" ] || falha "$forma: não foi para a pasta escolhida"
done

# The log in the per-user data folder names the saved file, never the home folder.
grep -q "Gravado Matriz_8_3_3_3.txt" "$tmp/dados/kembra.log" || falha "registro: gravação"
grep -q "$HOME" "$tmp/dados/kembra.log" && falha "registro: caminho da pasta pessoal"

"$CLI" matriz compactar --v 8 --k 3 --t 3 --m 3 --pasta-trabalho a --pasta-trabalho b >/dev/null 2>"$tmp/e"
[ $? -eq 2 ] || falha "duas vezes: status"
grep -q '^Erro: A opção --pasta-trabalho foi dada mais de uma vez.$' "$tmp/e" || falha "duas vezes: mensagem"

[ $falhas -eq 0 ] || exit 1
echo "ok"
