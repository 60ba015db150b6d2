#!/usr/bin/env bash
# Help for people: the command list, each command's options with an example, one-line argument errors,
# --opcao=valor, an option given twice refused, and the version.
set -u
CLI="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/comum.sh"
raiz="$(cd "$(dirname "$0")/../.." && pwd)"

"$CLI" --help >"$tmp/o" 2>"$tmp/e" || falha "--help: status"
[ -s "$tmp/e" ] && falha "--help: escreveu no erro padrão"
for c in gerar verificar conferir resultados matriz volantes transformar; do
  grep -q "^  $c " "$tmp/o" || falha "--help: falta $c"
done

for c in $("$CLI" --help | sed -n 's/^  \([a-z]*\)  .*/\1/p'); do
  "$CLI" "$c" --help >"$tmp/o" 2>"$tmp/e" || falha "$c --help: status"
  grep -q "^  $c" "$tmp/o" || falha "$c --help: uso"
  grep -q "^Exemplo:" "$tmp/o" || falha "$c --help: exemplo"
  [ -s "$tmp/e" ] && falha "$c --help: erro padrão"
done
"$CLI" gerar --jogo MS -h | grep -q -- "--garantia G" || falha "gerar -h depois de opções"

# An argument error: one line, then where to find help; exit 2.
casos=(
  "gerar --opcao-que-nao-existe|Erro: Opção desconhecida: \"--opcao-que-nao-existe\".|Use kembra-cli gerar --help"
  "csn --n 60 --n 61 --k 6 --indice 1|Erro: A opção --n foi dada mais de uma vez.|Use kembra-cli csn --help"
  "csn --n=60 --n 61 --k 6 --indice 1|Erro: A opção --n foi dada mais de uma vez.|Use kembra-cli csn --help"
  "matriz compactar --v 8 --k 3 --t 3 --m 3 --nao-gravar=sim|Erro: A opção --nao-gravar não leva valor.|Use kembra-cli matriz --help"
  "comando-inexistente|Erro: Comando desconhecido: \"comando-inexistente\".|Use kembra-cli --help"
)
for caso in "${casos[@]}"; do
  IFS='|' read -r args linha1 linha2 <<<"$caso"
  # shellcheck disable=SC2086
  "$CLI" $args >"$tmp/o" 2>"$tmp/e"
  st=$?
  [ $st -eq 2 ] || falha "'$args': status $st"
  printf '%s\n%s\n' "$linha1" "$linha2" | diff - "$tmp/e" >/dev/null || falha "'$args': $(cat "$tmp/e")"
done

# --opcao=valor gives what --opcao valor gives.
"$CLI" csn --n 60 --k 6 --indice 1 >"$tmp/a" || falha "csn: status"
"$CLI" csn --n=60 --k=6 --indice=1 >"$tmp/b" || falha "csn com =: status"
cmp -s "$tmp/a" "$tmp/b" || falha "--opcao=valor difere de --opcao valor"

# The version comes from the build's one place.
versao=$(sed -n 's/^project(kembra VERSION \([0-9.]*\).*/\1/p' "$raiz/CMakeLists.txt")
[ "$("$CLI" --version)" = "kembra-cli $versao" ] || falha "--version: $("$CLI" --version)"

[ $falhas -eq 0 ] || exit 1
echo "ok"
