### Los menús del juego: la ayuda completa y sus temas, la lista de sonidos
### para aprender, la Zumbillopedia y las palabras de las opciones.

## La ayuda completa. Cada tema es un título y sus líneas numeradas; la
## ayuda del combate y la de elegir objetivo están con el combate.

ayuda-titulo = Ayuda

ayuda-general-titulo = Cómo se juega
ayuda-general-1 = Eres Zumbillo y cruzas Insectavia en tres actos. En cada acto recorres un mapa de salas hasta llegar al jefe del final.
ayuda-general-2 = Luchas con un mazo de cartas. Tras cada victoria puedes sumar cartas, accesorios y consumibles, y fichar a los enemigos vencidos.
ayuda-general-3 = Todo se oye: la voz te lo cuenta y los sonidos te lo confirman. No hace falta mirar nada.
ayuda-general-4 = En las listas, flecha arriba y flecha abajo recorren las opciones, Inicio y Fin van a la primera y a la última, e Intro o Espacio eligen.
ayuda-general-5 = Escape o Retroceso vuelven atrás. Pulsar la inicial de una opción salta a ella, y los números del 1 al 0 van a las diez primeras.
ayuda-general-6 = Si te quedas un momento en una opción, se lee su explicación. Mayúsculas más F1 la lee al instante.
ayuda-general-7 = En textos como este, las flechas leen línea a línea, e Intro, Espacio o R lo leen todo de seguido.
ayuda-general-8 = F1 abre la ayuda del sitio en el que estés.
ayuda-general-9 = La partida se guarda sola después de cada paso. Si sales a mitad de una sala, al continuar vuelves a entrar en ella.
ayuda-general-10 = Con un mando o control de juego, la cruceta recorre las listas, el botón inferior elige y el botón derecho vuelve atrás.

ayuda-menu-titulo = El menú principal
ayuda-menu-1 = Continuar retoma tu partida guardada. Solo está disponible si tienes una a medias.
ayuda-menu-2 = Nueva partida empieza una aventura desde el primer acto. Cada victoria puede abrirte un nivel más de desesperación, para quien busque más reto.
ayuda-menu-3 = La Zumbillopedia es tu libreta de enemigos: los que te has encontrado, los que has fichado y lo que sabes de cada uno.
ayuda-menu-4 = Opciones ajusta la región de los textos, cuánto se habla en combate, el ritmo, los anuncios y los volúmenes.
ayuda-menu-5 = Ayuda es este texto. Aprender sonidos te deja escuchar cada sonido importante con su nombre.
ayuda-menu-6 = F9 empieza un combate de práctica contra un enemigo del primer acto. No cuenta para nada, así que puedes probar sin miedo.
ayuda-menu-7 = Salir cierra el juego. Tu partida y tu progreso quedan guardados.

ayuda-mapa-titulo = Ayuda del mapa
ayuda-mapa-1 = Cada acto es un mapa de 12 pisos con 6 caminos. Subes piso a piso, y arriba del todo te espera el jefe.
ayuda-mapa-2 = Flecha arriba avanza un piso por el camino. Flecha abajo vuelve por donde subiste. Flecha izquierda y flecha derecha cambian de sala en el mismo piso.
ayuda-mapa-3 = Cada tipo de sala tiene su sonido: combate, élite, evento, tienda, descanso, tesoro y jefe.
ayuda-mapa-4 = Intro sobre una de las salas siguientes pregunta si quieres ir. Otro Intro en la misma sala te lleva.
ayuda-mapa-5 = Inicio dice dónde estás y vuelve a las salas a las que puedes ir ahora.
ayuda-mapa-6 = Coma y punto saltan entre los puntos de interés: élites, tiendas, descansos, tesoros y el jefe. La tecla a la izquierda de la Z, o la barra invertida, alterna entre los que aún puedes alcanzar y todos los del mapa.
ayuda-mapa-7 = La tecla a la derecha del punto, o la barra del teclado numérico, pone o quita una marca en la sala. Control más Mayúsculas más esa misma tecla borra todas las marcas.
ayuda-mapa-8 = Control más H dice tu vida, Control más G tu oro y Control más N el jefe de este acto. Control más Espacio resume lo que queda por delante, y Control más L repite lo último.
ayuda-mapa-9 = D lee tu mazo y T tus accesorios. C abre tus consumibles: ahí puedes usar los que curan o tirar los que no quieras, y Control más flecha arriba o abajo lee sus detalles.
ayuda-mapa-10 = Escape abre la pausa: continuar, opciones, ayuda, salir al menú con la partida guardada, o abandonarla.

ayuda-tienda-titulo = Ayuda de la tienda
ayuda-tienda-1 = En la tienda se paga con oro: cartas, accesorios, consumibles y quitar una carta de tu mazo.
ayuda-tienda-2 = Flecha arriba y flecha abajo recorren lo que hay a la venta, con su precio. La primera línea dice tu oro.
ayuda-tienda-3 = Intro sobre algo pregunta si lo compras, y otro Intro sin moverte lo compra. Si te mueves antes, no se compra nada.
ayuda-tienda-4 = Quitar una carta abre tu mazo: elige la que te sobra y confírmala con otro Intro. Solo se puede una vez por tienda.
ayuda-tienda-5 = Control más flecha arriba o abajo lee los detalles de la carta en la que estás.
ayuda-tienda-6 = Control más G dice tu oro. Escape no te saca de la tienda: para irte, elige Salir.

ayuda-descanso-titulo = Ayuda del descanso
ayuda-descanso-1 = En un descanso haces una sola cosa: descansar o mejorar una carta.
ayuda-descanso-2 = Descansar cura parte de tu vida máxima. La opción dice cuánto vas a recuperar.
ayuda-descanso-3 = Mejorar una carta la mejora para siempre. Elígela en la lista; Escape o Volver te devuelven sin gastar el descanso.
ayuda-descanso-4 = En la lista de cartas, Control más flecha arriba o abajo compara la carta antes y después de mejorarla.
ayuda-descanso-5 = Cuando termines, elige Continuar para volver al mapa.

ayuda-recompensas-titulo = Ayuda de las recompensas
ayuda-recompensas-1 = Tras ganar un combate, aquí tienes tus premios. Recórrelos con las flechas y elige con Intro lo que quieras.
ayuda-recompensas-2 = El oro ya está en tu bolsa. En las cartas eliges una para tu mazo, o ninguna.
ayuda-recompensas-3 = Fichar suma a tu mazo la carta de un enemigo vencido. Si ya llevas cinco fichajes, tendrás que soltar uno para fichar otro.
ayuda-recompensas-4 = Si tu cinturón de consumibles está lleno, puedes tirar uno para quedarte el nuevo, o dejar el nuevo donde está.
ayuda-recompensas-5 = Tras un jefe eliges un solo premio: su carta legendaria o uno de sus accesorios.
ayuda-recompensas-6 = Control más flecha arriba o abajo lee los detalles de la carta en la que estás. Escape vuelve de una lista a la principal.
ayuda-recompensas-7 = Seguir el camino vuelve al mapa, y lo que no te lleves se queda aquí. Si aún no has elegido carta, te lo pregunta antes.

ayuda-evento-titulo = Ayuda de los eventos
ayuda-evento-1 = Un evento es una pequeña historia. Léela línea a línea con las flechas o con Intro, y al final elige qué haces.
ayuda-evento-2 = Algunas opciones cuestan vida u oro, o piden algo que quizá no tengas. Las que no puedes elegir se leen como no disponibles.
ayuda-evento-3 = Hay eventos que se resuelven escuchando: cuenta los pitidos, fíjate en las paradas o distingue los sonidos de izquierda a derecha. Mientras suenan, el juego no atiende a las teclas.
ayuda-evento-4 = Si lo prefieres también por escrito, activa Acertijos en texto en las opciones: cada sonido quedará anotado en el repaso.
ayuda-evento-5 = Control más flecha arriba o abajo repasa lo que se ha dicho, y Control más L repite lo último. Control más H dice tu vida y Control más G tu oro.
ayuda-evento-6 = Un evento no se deja con Escape: sigue eligiendo hasta el final.

## Aprender sonidos: cada sonido se oye con su nombre. Los cinco tipos de
## carta se nombran con los textos de las cartas.

menu-aprender-sonidos = Aprender sonidos
aprender-turno-tuyo = Empieza tu turno
aprender-turno-enemigo = Empieza el turno de los enemigos
aprender-intencion-ataque = Un enemigo prepara un ataque
aprender-intencion-ritmo = Un enemigo prepara un ataque de ritmo
aprender-intencion-texto = Un enemigo se dispone a soltarte una charla
aprender-baston-cuenta = Toque de cuenta: marca el compás antes de los golpes
aprender-baston = Toque de bastón: pulsa Espacio justo en este toque para bloquear
aprender-bloqueo-perfecto = Bloqueo perfecto
aprender-saturacion-5 = Saturación alta: el próximo turno tendrás menos energía
aprender-saturacion-10 = Saturación al máximo
aprender-ruido = Una carta de Ruido se cuela entre tus cartas

## La Zumbillopedia: los enemigos encontrados y fichados, según tu progreso.

zumbillopedia-titulo = Zumbillopedia
zumbillopedia-desc = Tu libreta de bichos: cada enemigo con el que te cruzas queda apuntado aquí, y también los que fichas.
zumbillopedia-contador = Encontrados: { $vistos } de { $total }. Fichados: { $fichados }.
zumbillopedia-vacia = Todavía no hay nadie apuntado. Insectavia está llena de bichos esperándote.
zumbillopedia-entrada-oculta = Entrada por descubrir.
zumbillopedia-entrada = { $nombre }. { $estado }. { $desc }
zumbillopedia-entrada-legendaria = Jefe legendario: { $nombre }. { $estado }. { $desc }
zumbillopedia-estado-visto = Encontrado en combate
zumbillopedia-estado-fichado = Fichado para tu equipo
zumbillopedia-completa = ¡Zumbillopedia completa! No queda en Insectavia un bicho que no conozcas.
enemigo-comite-desc = Tres personas que deciden sobre accesibilidad sin preguntar a quien la necesita. Se reúnen, se apoyan y se cubren entre sí.

## Mayúsculas más F1 sobre una opción que no tiene explicación.

menu-no-tooltip = Sin explicación.

## Las opciones: el nombre de cada una, sus valores y su explicación, que se
## lee al quedarse un momento en ella.

settings-region = Región de los textos
settings-region-tooltip = Cómo hablan los textos que cambian de un lugar a otro, y qué cartas, accesorios y eventos regionales aparecen en las partidas nuevas.
settings-region-espana = España
settings-region-espana-tooltip = Los textos como se dicen en España, y lo propio de España.
settings-region-latam = Latinoamérica
settings-region-latam-tooltip = Los textos como se dicen en Latinoamérica, y lo propio de allí.
settings-region-ambas = Las dos
settings-region-ambas-tooltip = Un poco de cada forma de hablar, y todo lo de las dos regiones.

settings-verbosidad = Verbosidad en combate
settings-verbosidad-tooltip = Cuánto se cuenta de cada golpe, cada bloqueo y cada carta durante el combate.
settings-verbosidad-breve = Breve
settings-verbosidad-breve-tooltip = Lo justo, para jugar rápido.
settings-verbosidad-normal = Normal
settings-verbosidad-normal-tooltip = Las cifras con una frase corta que las explica.
settings-verbosidad-detallada = Detallada
settings-verbosidad-detallada-tooltip = Todo con detalle, también la descripción completa de las cartas de tu mano.

settings-ritmo-enemigo = Ritmo de los enemigos
settings-ritmo-enemigo-tooltip = Las pausas entre las acciones de los enemigos durante su turno.
settings-ritmo-enemigo-sin-pausas = Sin pausas
settings-ritmo-enemigo-sin-pausas-tooltip = Todo seguido, sin esperas.
settings-ritmo-enemigo-rapido = Rápido
settings-ritmo-enemigo-rapido-tooltip = Pausas cortas.
settings-ritmo-enemigo-normal = Normal
settings-ritmo-enemigo-normal-tooltip = Pausas para escuchar cada acción con calma.
settings-ritmo-enemigo-lento = Lento
settings-ritmo-enemigo-lento-tooltip = Pausas largas, para seguirlo todo sin prisa.

settings-ventana-ritmo = Margen del ritmo
settings-ventana-ritmo-tooltip = Cuánto margen tienes para pulsar Espacio en cada toque de bastón. Al cambiarlo suena un toque.
settings-ventana-ritmo-estrecha = Estrecho
settings-ventana-ritmo-estrecha-tooltip = Hay que pulsar casi encima del toque, para quien busca reto.
settings-ventana-ritmo-normal = Normal
settings-ventana-ritmo-normal-tooltip = Un margen cómodo.
settings-ventana-ritmo-amplia = Amplio
settings-ventana-ritmo-amplia-tooltip = Mucho margen, para pulsar sin agobios.

settings-ritmo-automatico = Ritmo automático
settings-ritmo-automatico-tooltip = Los ataques y las cartas de ritmo se resuelven solos, sin pulsar al compás.
settings-confirmar-fin-turno = Confirmar el fin de turno
settings-confirmar-fin-turno-tooltip = Si aún te quedan energía y cartas que jugar, hay que pulsar E dos veces para terminar el turno.
settings-musica-adaptativa = Música adaptativa
settings-musica-adaptativa-tooltip = La música del combate sigue la pelea y se vuelve más intensa cuando hay peligro. Desactivada, suena siempre igual.
settings-acertijos-texto = Acertijos en texto
settings-acertijos-texto-tooltip = En los eventos que se resuelven escuchando, cada sonido queda también anotado por escrito para repasarlo con Control más flecha arriba o abajo.

## Los anuncios del combate, uno por tipo. Apagar uno calla su texto, pero
## su sonido sigue y el texto queda en el repaso.

-anuncio-apagado = Si lo desactivas, no se dice, pero su sonido sigue y el texto queda en el repaso.

settings-anuncio-dano-recibido = Anunciar el daño que recibes
settings-anuncio-dano-recibido-tooltip = Cuánta vida te quitan los golpes. { -anuncio-apagado }
settings-anuncio-dano-hecho = Anunciar el daño que haces
settings-anuncio-dano-hecho-tooltip = Cuánto daño haces a los enemigos. { -anuncio-apagado }
settings-anuncio-bloqueo = Anunciar el bloqueo
settings-anuncio-bloqueo-tooltip = El bloqueo que se gana y el que para los golpes. { -anuncio-apagado }
settings-anuncio-estados = Anunciar los estados
settings-anuncio-estados-tooltip = Los estados que se ganan y se pierden, los poderes, los accesorios que se activan y las cartas que te llegan. { -anuncio-apagado }
settings-anuncio-cartas-propias = Anunciar tus cartas
settings-anuncio-cartas-propias-tooltip = Las cartas que juegas y las que se agotan. { -anuncio-apagado }
settings-anuncio-acciones-enemigas = Anunciar las acciones enemigas
settings-anuncio-acciones-enemigas-tooltip = Lo que hace cada enemigo en su turno. { -anuncio-apagado }
settings-anuncio-intenciones = Anunciar las intenciones
settings-anuncio-intenciones-tooltip = Tras cada acción enemiga, lo que ese enemigo hará después. Control más I te lo dice cuando quieras. { -anuncio-apagado }
settings-anuncio-saturacion = Anunciar la saturación
settings-anuncio-saturacion-tooltip = Cuándo sube o baja tu saturación. { -anuncio-apagado }
settings-anuncio-robo = Anunciar el robo
settings-anuncio-robo-tooltip = Los avisos de tu mazo de robo, como cuando se baraja el descarte. { -anuncio-apagado }
settings-anuncio-energia = Anunciar la energía
settings-anuncio-energia-tooltip = Tu energía al empezar cada turno. { -anuncio-apagado }
settings-anuncio-frases = Frases de los enemigos
settings-anuncio-frases-tooltip = Lo que dicen los enemigos al actuar. { -anuncio-apagado }

## Lo que se pierde con una sola tecla se pide dos veces: lo que se pierde,
## y después esto, con el nombre de la opción.

confirmar-otra-vez = Pulsa { $opcion } otra vez para confirmarlo.
