// The reference host: every host method the game calls, carried out in the
// page the way a channel's script side would, answering through the game's
// receiver. A channel team keeps the interface (docs/web-host.md) and puts
// its SDK calls where this file shows overlays.
(function (global) {
  'use strict';

  var RECEIVER = 'ClientIdeMessage';
  var VIDEO_SECONDS = 5;
  var LABEL_SECONDS = 2;

  var TEXTS = {
    en: { video: 'Rewarded video', complete: 'Complete', closeEarly: 'Close early', ok: 'OK', close: 'Close',
          interstitial: 'Interstitial ad', native: 'Native ad', icon: 'Icon ad', quit: 'The game asked to quit',
          moreGames: 'More games', sideCard: 'Side card', logout: 'Logged out', privacy: 'Privacy policy',
          sampleTitle: 'Monster Truck Rally', sampleSource: 'Sample advertiser', sampleButton: 'Play now' },
    zh: { video: '激励视频', complete: '看完', closeEarly: '提前关闭', ok: '确定', close: '关闭',
          interstitial: '插屏广告', native: '原生广告', icon: '图标广告', quit: '游戏请求退出',
          moreGames: '更多游戏', sideCard: '侧边栏', logout: '已退出登录', privacy: '隐私政策',
          sampleTitle: '怪兽卡车拉力赛', sampleSource: '示例广告主', sampleButton: '立即试玩' }
  };

  function element(tag, className, text) {
    var e = document.createElement(tag);
    if (className) e.className = className;
    if (text != null) e.textContent = text;
    return e;
  }

  function fetchText(url) {
    return fetch(url).then(function (r) {
      if (!r.ok) throw new Error(url + ': ' + r.status);
      return r.text();
    });
  }

  // options.send(object, method, payload): a message to the game.
  // options.channel: name of channels/<name>.json.
  // options.ads: 'manual' (overlay with countdown), 'auto-ok' or 'auto-fail'.
  // options.nativeAds: 'sample' answers every native and icon placement with
  // a sample ad for the game to draw; otherwise the placement only shows its label.
  // options.layer: the element overlays go into. options.language: 'zh' or 'en'.
  function createReferenceHost(options) {
    var layer = options.layer;
    var t = TEXTS[options.language] || TEXTS.en;
    var calls = [];
    var callList = null;
    var shortcutInstalled = global.localStorage && localStorage.getItem('truck-shortcut') === 'true';

    function answer(method, payload) { options.send(RECEIVER, method, payload == null ? '' : String(payload)); }

    function record(method, argument) {
      calls.push({ method: method, argument: argument });
      if (calls.length > 200) calls.shift();
      console.log('host> ' + method + ' ' + argument);
      if (callList) showCalls();
    }

    function showCalls() {
      callList.textContent = calls.slice(-30).map(function (c) { return c.method + ' ' + c.argument; }).join('\n');
    }

    function label(text) {
      var e = layer.appendChild(element('div', 'host-label', text));
      setTimeout(function () { e.remove(); }, LABEL_SECONDS * 1000);
    }

    function toast(text) {
      var e = layer.appendChild(element('div', 'host-toast', text));
      setTimeout(function () { e.remove(); }, LABEL_SECONDS * 1000);
    }

    // A modal dialog; buttons: [{ text, secondary, onClick }], each closes it.
    function dialog(title, body, buttons) {
      var modal = layer.appendChild(element('div', 'host-modal'));
      var box = modal.appendChild(element('div', 'host-dialog'));
      box.appendChild(element('h2', null, title));
      var content = box.appendChild(element('div', null, body));
      var row = box.appendChild(element('div'));
      var made = buttons.map(function (b) {
        var button = row.appendChild(element('button', b.secondary ? 'secondary' : null, b.text));
        button.addEventListener('click', function () {
          modal.remove();
          if (b.onClick) b.onClick();
        });
        return button;
      });
      return { modal: modal, content: content, buttons: made };
    }

    // A rewarded video: the countdown runs, then it may be completed;
    // closing it early is a failure.
    function video(tag) {
      if (options.ads === 'auto-ok') return answer('callMsg', 'complete');
      if (options.ads === 'auto-fail') return answer('callFail', 'closed early');
      var left = VIDEO_SECONDS;
      var d = dialog(t.video + ' (' + tag + ')', '', [
        { text: t.complete, onClick: function () { clearInterval(timer); answer('callMsg', 'complete'); } },
        { text: t.closeEarly, secondary: true,
          onClick: function () { clearInterval(timer); answer('callFail', 'closed early'); } }
      ]);
      d.content.className = 'countdown';
      d.content.textContent = left;
      d.buttons[0].disabled = true;
      var timer = setInterval(function () {
        left -= 1;
        d.content.textContent = Math.max(left, 0);
        if (left <= 0) {
          clearInterval(timer);
          d.buttons[0].disabled = false;
        }
      }, 1000);
    }

    var privacyText = null;
    function privacy() {
      if (!privacyText) privacyText = fetchText('privacy.txt').catch(function () { return ''; });
      return privacyText;
    }

    function channelConfiguration() {
      return fetchText('channels/' + encodeURIComponent(options.channel) + '.json').catch(function (error) {
        console.warn('host: no channel configuration (' + error.message + '); the game keeps its defaults');
        return '';
      });
    }

    function vibrate(ms) {
      if (navigator.vibrate) navigator.vibrate(ms);
    }

    function setShortcut(installed) {
      shortcutInstalled = installed;
      if (global.localStorage) localStorage.setItem('truck-shortcut', String(installed));
    }

    // Sample native ads sent as data, as hosts that let the game draw them
    // do; the pictures come from the page's own server.
    function pageAddress(file) { return new URL(file, global.location.href).href; }
    function sampleAd(id, creativeType) {
      return {
        adId: id, title: t.sampleTitle, source: t.sampleSource, clickBtnTxt: t.sampleButton,
        creativeType: creativeType, imgUrlList: [pageAddress('ad-sample-truck.png')], icon: pageAddress('ad-sample-icon.png')
      };
    }
    // The test placement sends a video ad: its cover plays the game's own clip.
    function nativeAd(code, video) {
      label(t.native + ' ' + code);
      if (options.nativeAds !== 'sample') return;
      answer('callNaviteData', JSON.stringify({
        code: 200, adList: [sampleAd((video ? 'sample-video-' : 'sample-native-') + code, video ? 6 : 7)],
        config: { closeBgBtn: false, isTest: false, isTextBtn: true, closeBtnWidth: 60, closeBtnHeight: 60, closePosX: -30, closePosY: 30 }
      }));
    }
    function iconAd(where) {
      label(t.icon + ' ' + where);
      if (options.nativeAds !== 'sample') return;
      answer('callIconNaviteData', JSON.stringify({
        code: 200, adList: [sampleAd('sample-icon-' + where, 5)],
        config: { closeBtnWidth: 40, closeBtnHeight: 40, closePosX: -20, closePosY: 20 },
        icon: { type: 2, horizontal: 'right', vertical: 'top', horizontal_num: 40, vertical_num: 140 }
      }));
    }

    var methods = {
      onReady: function () {},
      onEnterGame: function () {},
      onChannelInfo: function () { channelConfiguration().then(function (json) { answer('callChannel', json); }); },
      ADShowVideo: video,
      TestADShowVideo: video,
      ADShowNative: function (code) { nativeAd(code, false); },
      TestADShowNative: function (code) { nativeAd(code, true); },
      TestADInterstitial: function () { label(t.interstitial); },
      showIconNavtive: iconAd,
      ADShowTost: toast,
      ADShowAlert: function (text) { dialog('', text, [{ text: t.ok }]); },
      ADShowQuit: function () { dialog(t.quit, '', [{ text: t.ok }]); },
      ADShowMoreExciting: function () { label(t.moreGames); },
      YinSiZhengCe: function () { privacy().then(function (text) { dialog(t.privacy, text, [{ text: t.close }]); }); },
      YinSiZhengCeVal: function () { privacy().then(function (text) { answer('callYSVal', text); }); },
      onLogout: function () { label(t.logout); },
      onShowSideCardView: function () { label(t.sideCard); },
      onVibrateShort: function () { vibrate(15); },
      onVibrateLong: function () { vibrate(400); },
      onReqOperate: function () {},
      onHasShortcutInstalled: function () { answer('callBool', shortcutInstalled ? 'true' : 'false'); },
      onInstallShortcut: function () { setShortcut(true); answer('callBool', 'true'); },
      CustomizeImg: function (number) { answer('callImgArr', number + '_Kel_'); }
    };
    // Reports about native ads the game drew, and host-side audio: noted only.
    ['reportAdShow', 'reportAdClick', 'startDownload', 'reportAdclose'].forEach(function (name) {
      methods[name] = methods['icon_' + name] = function () {};
    });
    ['PlayMusic', 'PlaySound', 'OpenMusic', 'OpenSound', 'StopMusic', 'StopSound', 'PauseMusic', 'PauseSound']
      .forEach(function (name) { methods[name] = function () {}; });

    var host = {
      calls: calls,
      toggleCallList: function () {
        if (callList) {
          callList.remove();
          callList = null;
          return;
        }
        callList = layer.appendChild(element('div', 'host-calls'));
        showCalls();
      }
    };
    Object.keys(methods).forEach(function (name) {
      host[name] = function (argument) {
        record(name, argument);
        methods[name](argument);
      };
    });
    return host;
  }

  global.TruckHost = { RECEIVER: RECEIVER, createReferenceHost: createReferenceHost };
})(window);
