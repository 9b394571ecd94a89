### Textos próprios do motor em português. Os jogos substituem qualquer um
### deles definindo a mesma chave no seu próprio catálogo.

## Menus (an item is read as label, role, value, position)

role-button = botão
role-edit = campo de edição
role-selector = seletor
role-slider = controle deslizante
role-tab = aba
role-number = número
role-checkbox = caixa de seleção
checkbox-checked = marcada
checkbox-unchecked = desmarcada
form-done = Concluído
form-cancel = Cancelar
menu-position = { $index } de { $total }
menu-unavailable = indisponível
menu-no-tooltip = sem descrição

## Text entry

text-deleted = apagado
text-empty = em branco
text-space = espaço
text-hint = Use as setas para ler linha por linha, ou Enter para ler tudo.

## Settings

settings-title = Configurações
settings-language = Idioma
settings-on = ativado
settings-off = desativado
settings-volume-master = Volume geral
settings-volume-sfx = Volume dos efeitos
settings-volume-music = Volume da música
settings-volume-ui = Volume da interface
settings-volume-voice = Volume da voz

## Language

language-title = Idioma
language-current = Idioma atual
language-changed = Idioma alterado

## High scores

highscores-title = Melhores pontuações
highscores-empty = Ainda não há pontuações
highscores-entry = { $rank }. { $name }, { $score }

## Pause

pause-title = Em pausa
pause-resume = Continuar
pause-quit = Sair para o menu

## Game over

gameover-name = Digite seu nome
gameover-save = Salvar pontuação
gameover-name-required = Primeiro digite um nome
gameover-saved = Pontuação salva na posição { $rank }
gameover-not-ranked = Sua pontuação não entrou na tabela
gameover-play-again = Jogar de novo
gameover-menu = Menu principal

## Listener test (a tick circles the listener)

listener-test-title = Teste de escuta
listener-test-hint = Um tique gira ao seu redor. Verifique se cada direção soa onde é anunciada.
listener-test-front = à frente
listener-test-right = à direita
listener-test-behind = atrás
listener-test-left = à esquerda
listener-test-binaural = Binaural
listener-test-hrtf = HRTF
listener-test-stereo = Estéreo
settings-rumble = Vibração do controle
settings-rumble-strength = Intensidade da vibração

## Directions (relative to the listener's facing, compass points, clock face)

dir-ahead = à frente
dir-ahead-right = à frente à direita
dir-right = à direita
dir-behind-right = atrás à direita
dir-behind = atrás
dir-behind-left = atrás à esquerda
dir-left = à esquerda
dir-ahead-left = à frente à esquerda
dir-north = norte
dir-northeast = nordeste
dir-east = leste
dir-southeast = sudeste
dir-south = sul
dir-southwest = sudoeste
dir-west = oeste
dir-northwest = noroeste
dir-clock = às { $hour }

## Distances

distance-meters =
    { $n ->
        [one] { $shown } metro
       *[other] { $shown } metros
    }
distance-steps =
    { $n ->
        [one] { $shown } passo
       *[other] { $shown } passos
    }

## Scanner

scanner-item = { $name }, { $distance } { $direction }
scanner-here = { $name }, aqui
scanner-empty = Nada por perto
scanner-all = Tudo
scanner-category = { $category }, { $count }

## Navigation

nav-leg-first = Siga { $distance } { $direction }
nav-leg-next = Depois { $distance } { $direction }
nav-arrived = Você chegou
nav-no-path = Nenhum caminho encontrado

## Sonar

sonar-wall = Parede { $distance } { $direction }
sonar-clear = Livre { $direction }
sonar-hit = { $what } { $distance } { $direction }

## Local multiplayer seats

seat-name = Jogador { $player }
seat-controls = Controles do jogador { $player }
seat-keyboard = Teclado
seat-pad = Controle { $pad }, { $state }
seat-pad-connected = conectado
seat-pad-missing = desconectado
seat-device = Dispositivo de som do jogador { $player }
seat-device-default = Dispositivo padrão
seat-ears = O jogador { $player } ouve por
seat-ears-both = os dois ouvidos
seat-ears-left = o ouvido esquerdo
seat-ears-right = o ouvido direito
seat-conflict-controls = Dois jogadores têm os mesmos controles
seat-conflict-ears = Dois jogadores ouvem pelo mesmo ouvido de um dispositivo
seat-conflict-device = Dois jogadores usam o mesmo dispositivo de som
seat-pad-absent = O controle { $pad } não está conectado
